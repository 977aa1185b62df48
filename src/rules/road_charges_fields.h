// BusSetting's fields for tolls, fines and traffic: the toll panel, the fine line and the traffic
// controller.
// Its operations are defined in rules/bus_setting_road_charges.cpp.
#pragma once

namespace bus {

class BusSetting;
class GameObject;
class Text;
class TootPlazaTrigger;
template <class T>
class ClassBuilder;

struct RoadChargesFields {
    GameObject* tollPlazaPanel = nullptr;
    TootPlazaTrigger* plazaTrigger = nullptr; // (code) the plaza whose toll panel is open
    Text* msgTextFine = nullptr;             // fine line, shared with the wash and engine messages
    GameObject* msgPanelFine = nullptr;
    GameObject* trafficController = nullptr;

    // The fields, shared values and operations by name (road_charges_fields.cpp).
    static void Describe(ClassBuilder<BusSetting>& b);
};

}  // namespace bus
