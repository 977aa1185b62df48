// Steering wheels, pedals and tilt: the calibration from an axis's rest, the tilt angle from a
// controller's sensors, and the input scheme that says which device drives.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <vector>

#include "platform/vehicle/vehicle_input_settings.h"
#include "sdl/canvas_mapping.h"
#include "sdl/input/axis_calibration.h"
#include "sdl/input/input_mapper.h"
#include "sdl/input/tilt_steering.h"

namespace bus::sdl {
namespace {

TEST(AxisCalibration, WheelAndPedalsReadFromWhereTheyRest) {
    struct Case {
        float rest, raw;
        float centred, pedal;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0, 0},       {0.1f, 0.1f, 0, 0},        // a wheel off true centre reads 0 there
        {0.1f, 1.0f, 1, 1},       {0.1f, -1.0f, -1, 1},      // and full lock at either end
        {0.1f, 0.55f, 0.4845f, 0.4845f},                     // half of what is left to the right
        {-1.0f, -1.0f, 0, 0},     {-1.0f, 1.0f, 1, 1},       // a pedal resting at -1: up is 0
        {-1.0f, 0.0f, 0.4845f, 0.4845f},
        {1.0f, -1.0f, -1, 1},     {1.0f, 1.0f, 0, 0},        // and one resting at the other end
        {-1.0f, -0.99f, 0, 0},                               // a twitch at rest is in the dead zone
    };
    for (const Case& c : cases) {
        AxisCalibration a;
        a.SetRest(c.rest);
        EXPECT_NEAR(a.Centred(c.raw, 0.03f), c.centred, 1e-3) << c.rest << " " << c.raw;
        EXPECT_NEAR(a.Pedal(c.raw, 0.03f), c.pedal, 1e-3) << c.rest << " " << c.raw;
    }
    AxisCalibration first;
    first.Observe(-0.8f);  // no initial state: the first report is the rest
    first.Observe(0.5f);
    EXPECT_FLOAT_EQ(first.rest, -0.8f);
    EXPECT_FALSE(first.RestsNearMiddle());
}

TEST(TiltSteering, RollFromGravityAndADriftingGyroSum) {
    TiltSteering t;
    EXPECT_FALSE(t.active());
    EXPECT_EQ(t.steer(), 0);
    const float g = 9.81f;
    struct Case {
        float rollDeg;
        float steer;
    };
    for (const Case c : {Case{0, 0}, Case{1.5f, 0}, Case{18.5f, 0.5f}, Case{-18.5f, -0.5f}, Case{50, 1}, Case{-90, -1}}) {
        const float a = c.rollDeg / 57.29578f;
        t.Accelerometer(-g * std::sin(a), g * std::cos(a), 0);  // rolled right by a: right side down
        EXPECT_NEAR(t.rollDegrees(), c.rollDeg, 1e-3);
        EXPECT_NEAR(t.steer(), c.steer, 1e-3) << c.rollDeg;
    }

    TiltSteering gyro;
    gyro.Gyroscope(0, 0, -0.5f);  // rolling clockwise at about 29 deg/s
    for (int i = 0; i < 50; ++i) gyro.Update(0.01f);
    EXPECT_GT(gyro.steer(), 0.2f);
    gyro.Gyroscope(0, 0, 0);
    for (int i = 0; i < 1000; ++i) gyro.Update(0.01f);
    EXPECT_EQ(gyro.steer(), 0) << "an uncorrected sum drifts back to the middle";
}

// A virtual wheel through SDL's own joystick layer: three axes, no controller mapping, all of
// them resting at 0, so axis 1 is a pedal pair (forward the throttle, back the brake).
class WheelScheme : public ::testing::Test {
protected:
    void SetUp() override {
        VehicleInputSettings::Reset();
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) GTEST_SKIP() << SDL_GetError();
        device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_WHEEL, 3, 0, 0);
        if (device_ < 0) GTEST_SKIP() << "no virtual joystick: " << SDL_GetError();
        SDL_Event added{};
        added.type = SDL_JOYDEVICEADDED;
        added.jdevice.which = device_;
        mapper.HandleEvent(added, input, clicks, mapping);
        ASSERT_EQ(mapper.controllerCount(), 1);
        id_ = SDL_JoystickGetDeviceInstanceID(device_);
        EXPECT_TRUE(input.controllerChanged);
    }
    void TearDown() override {
        mapper.CloseControllers();
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        VehicleInputSettings::Reset();
    }
    void Axis(int axis, int value) {
        SDL_Event e{};
        e.type = SDL_JOYAXISMOTION;
        e.jaxis.which = id_;
        e.jaxis.axis = static_cast<Uint8>(axis);
        e.jaxis.value = static_cast<Sint16>(value);
        mapper.HandleEvent(e, input, clicks, mapping);
        mapper.Update(input, 0.01f);
    }
    InputMapper mapper;
    DriverInput input;
    std::vector<CanvasClick> clicks;
    CanvasMapping mapping;
    int device_ = -1;
    SDL_JoystickID id_ = -1;
};

TEST_F(WheelScheme, TheWheelDrivesOnlyInTheSteeringWheelScheme) {
    Axis(1, -16384);  // the throttle pressed halfway, the wheel half way to its right lock
    Axis(0, 16384);
    EXPECT_EQ(input.steer, 0) << "touch buttons: the wheel is not the scheme";
    EXPECT_EQ(input.throttle, 0);

    VehicleInputSettings::Instance().inputScheme = InputScheme::SteeringWheel;
    mapper.Update(input, 0.01f);
    EXPECT_NEAR(input.steer, 0.48f, 0.02f);
    EXPECT_NEAR(input.throttle, 0.48f, 0.02f);
    EXPECT_EQ(input.brake, 0);
    Axis(1, 32767);
    EXPECT_FLOAT_EQ(input.brake, 1);
    EXPECT_EQ(input.throttle, 0);
    Axis(0, 300);
    EXPECT_EQ(input.steer, 0) << "held still near its rest: the dead zone";

    VehicleInputSettings::Instance().inputScheme = InputScheme::GyroTilt;
    Axis(0, 16384);
    EXPECT_EQ(input.steer, 0) << "tilt: the wheel is not the scheme";
}

TEST(TiltScheme, APadsSensorSteersOnlyInTheTiltScheme) {
    VehicleInputSettings::Reset();
    InputMapper m;
    DriverInput in;
    std::vector<CanvasClick> clicks;
    SDL_Event e{};
    e.type = SDL_CONTROLLERSENSORUPDATE;
    e.csensor.sensor = SDL_SENSOR_ACCEL;
    const float a = 18.5f / 57.29578f;
    e.csensor.data[0] = -9.81f * std::sin(a);
    e.csensor.data[1] = 9.81f * std::cos(a);
    EXPECT_TRUE(m.HandleEvent(e, in, clicks, CanvasMapping{}));
    m.Update(in, 0.01f);
    EXPECT_EQ(in.steer, 0);
    VehicleInputSettings::Instance().inputScheme = InputScheme::GyroTilt;
    m.Update(in, 0.01f);
    EXPECT_NEAR(in.steer, 0.5f, 1e-3);
    VehicleInputSettings::Reset();
}

TEST(InputSensitivity, TheSliderChangesHowFastTheKeysTurnTheWheel) {
    auto quarterSecondOfLeft = [](float sensitivity) {
        InputMapper m;
        m.SetSensitivity(sensitivity);
        DriverInput in;
        std::vector<CanvasClick> clicks;
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_LEFT;
        m.HandleEvent(e, in, clicks, CanvasMapping{});
        for (int i = 0; i < 10; ++i) m.Update(in, 0.01f);
        return in.steer;
    };
    EXPECT_NEAR(quarterSecondOfLeft(0.1f), -0.22f, 1e-4) << "the bus's own factor keeps the tuned rate";
    EXPECT_GT(quarterSecondOfLeft(0.0f), quarterSecondOfLeft(0.1f));
    EXPECT_LT(quarterSecondOfLeft(1.0f), -0.9f);
}

}  // namespace
}  // namespace bus::sdl
