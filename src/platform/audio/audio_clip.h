// A sound the game can play: its name, its length, and the id the sound backend knows it by.
// Clips live in an AudioClipBank, which never moves them, so scenes hold plain pointers.
#pragma once
#include <string>

namespace bus {

struct AudioClip {
    std::string name;
    double length = 0;  // seconds at pitch 1
    int id = 0;         // 1, 2, ... in the order the bank made them
};

}  // namespace bus
