// A bus model's garage record: its figures, and its paints and tyre styles with their prices.
//
// One sits on each garage display model. All fields are set by the scene builder except tireIndex
// and textureIndex. The paint and tyre lists have one entry per paint or style index. Paints are
// pictures (sprites); the paint material slots (the preview copy, the bus's own paint, the display
// body) join this record with the customisation feature, which builds its operations in
// bus_selection.cpp.
#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace bus {

class Button;
class GameObject;
class Text;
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
    std::vector<Button*> textureButton;          // one per paint; its first child is the lock mark
    std::vector<Button*> tireButton;             // one per tyre style; first child = lock mark
    std::vector<int> texturePrice;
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
    int tireIndex = 0;                           // tyre style on preview (code)
    int textureIndex = 0;                        // paint on preview (code)

    static void Describe(ClassBuilder<BusSelection>& b);

    // Customisation (economy/bus_selection.cpp).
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
};

}  // namespace bus
