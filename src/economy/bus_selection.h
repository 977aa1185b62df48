// A bus model's garage record: its figures, and its paints and tyre styles with their prices.
//
// One sits on each garage display model. All fields are set by the scene builder except tireIndex
// and textureIndex. The paint and tyre lists have one entry per paint or style index. Paints are
// pictures (sprites) put into materials: the display body shows the preview copy while paints are
// tried, and selecting one copies it into the bus's own paint material, which the drivable bus
// shows too. "bus" in the stored keys is the bus on display (BusSetting::selectedBusIndex).
#pragma once
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class Button;
class GameObject;
class MeshRenderer;
class Text;
struct Material;
struct Sprite;

class BusSelection : public Component {
public:
    int busSpeedMax = 0;          // top speed, km/h
    int busPowerMax = 0;          // maximum engine torque, N m
    int busPessengerCapcity = 0;  // seats: paying passengers at a pick-up
    int totalGear = 0;
    bool isGearSystemAuto = false;
    bool isEco = false;           // has the drive modes
    bool isCrouse = false;        // has cruise control
    bool isAutoLights = false;
    bool isAbs = false;
    bool isEsp = false;
    Material* dummyMaterial = nullptr;           // preview copy shown while paints are tried
    Material* mainMaterial = nullptr;            // the bus's paint, shared with the drivable bus
    std::vector<Button*> textureButton;          // one per paint; its first child is the lock mark
    std::vector<Button*> tireButton;             // one per tyre style; first child = lock mark
    std::vector<int> texturePrice;
    MeshRenderer* meshRenderer = nullptr;        // the display model's body
    Text* PriceText = nullptr;                   // price of the locked paint or style on preview
    std::vector<const Sprite*> playerTexture;    // the paints, by paint index
    std::vector<Text*> texturePriceText;
    GameObject* textureSelectButton = nullptr;
    GameObject* texturePurchaseButton = nullptr;
    GameObject* lowCoinsPanel = nullptr;
    std::vector<int> tirePrice;
    std::vector<GameObject*> playerTire;         // the display model's tyre styles, by index
    std::vector<Text*> tirePriceText;
    std::vector<const Sprite*> uiSprite;         // pictures for the garage buttons
    GameObject* tireSelectButton = nullptr;
    GameObject* tirePurchaseButton = nullptr;
    std::vector<GameObject*> texturePreviewMark; // under each paint button: shown for the one on preview
    std::vector<GameObject*> tirePreviewMark;    // the same for the tyre styles
    int tireIndex = 0;                           // tyre style on preview (code)
    int textureIndex = 0;                        // paint on preview (code)

    static void Describe(ClassBuilder<BusSelection>& b);

    // Customisation (economy/bus_selection.cpp).
    void OnEnabled() override;     // shown: preview the bus's own paint and fitted tyres
    void OnSceneStart() override;  // lock marks, the always-owned styles, price labels
    void ActiveForChange();
    void ChangeTexture(int index);
    void ChangeTire(int index);
    void UnlcokTexture();
    void UnlcokTire();
    void SelectChangeTexture();
    void SelectChangeTire();
    void TextureLocker();
    void TireLocker();
    void changeSprite();  // bound to a garage button; has nothing to do

    // What each start writes "unlocked" under, in order: style 0 and paint 0 of buses 0 to 5.
    static const std::vector<std::string>& AlwaysOwnedKeys();

    // The paint index whose picture the bus's own material shows; 0 when it shows none of them.
    int CurrentPaint() const;

private:
    void Lockers(const std::vector<Button*>& buttons, const char* prefix);
    static void MarkPreviewed(const std::vector<GameObject*>& marks, int index);
    void PreviewButtons(bool owned, int price, GameObject* select, GameObject* purchase);
    void Buy(const std::vector<int>& prices, int index, const std::string& key, const char* logPrefix);
};

}  // namespace bus
