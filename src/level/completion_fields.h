// BusSetting's fields for level completion and pause: the results panel, the pause screen and the
// next-city panels.
// Its operations are defined in level/bus_setting_completion.cpp.
#pragma once
#include <string>

namespace bus {

class BusSetting;
class GameObject;
class Image;
class Text;
template <class T>
class ClassBuilder;

struct CompletionFields {
    GameObject* levelCompletePanel = nullptr;
    Image* happyLevelImage = nullptr;
    Image* busConditionImage = nullptr;
    GameObject* buttonsComplete = nullptr;
    Text* distanceLevelText = nullptr;
    Text* passengersText = nullptr;          // paying passengers of the level
    Text* totalScoreText = nullptr;
    Text* fineText = nullptr;
    Text* youEarnText = nullptr;
    int totalScore = 0;                      // (code)
    int fineScore = 0;                       // (code)
    int earnScore = 0;                       // (code)
    GameObject* pausePanel = nullptr;
    GameObject* driveCameraObject = nullptr;
    GameObject* busSelectionCamera = nullptr;
    GameObject* sanFrancisco = nullptr;      // next-city panels
    GameObject* losAngeles = nullptr;
    GameObject* phoenix = nullptr;
    GameObject* sanAntonio = nullptr;
    GameObject* newOrleans = nullptr;
    GameObject* miami = nullptr;
    GameObject* lasVegas = nullptr;
    GameObject* denver = nullptr;            // every lockable city needs its panel, these four too
    GameObject* kansas = nullptr;
    GameObject* chicago = nullptr;
    GameObject* newYork = nullptr;
    std::string levelActiveName;             // (code) city unlocked by this level

    // The fields, shared values and operations by name (completion_fields.cpp).
    static void Describe(ClassBuilder<BusSetting>& b);
};

}  // namespace bus
