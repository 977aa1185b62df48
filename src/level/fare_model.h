// The fare model and the distance unit: who pays, what a ticket costs, what the meter adds.
#pragma once

namespace bus::fare {

constexpr double kMeterInterval = 2.0;  // game seconds between two distance meter steps
constexpr float kSpeedPerUnit = 52.0f;  // km/h that add one distance unit per meter step

// Distance units one meter step adds at `speedKmh`: 104 km/h gives 2, so 1 a second.
constexpr float DistanceUnits(float speedKmh) { return speedKmh / kSpeedPerUnit; }

// Passengers paying at the pick-up: every seat, halved (integer division) when the bus is dirty.
constexpr int PayingPassengers(int seats, bool dirty) { return dirty ? seats / 2 : seats; }

// Price of one ticket from the level's route length (integer division): below 10, nothing.
constexpr int TicketPrice(int totalLevelDistance) { return totalLevelDistance / 10; }

// What the level's passengers pay in all.
constexpr int FareRevenue(int passengers, int ticketPrice) { return passengers * ticketPrice; }

}  // namespace bus::fare
