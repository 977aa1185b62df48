// Identity of a component operation (a member function pointer), usable as a map key without RTTI.
#pragma once
#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace bus {

class Component;

struct OpKey {
    std::array<unsigned char, 16> bytes{};
    bool operator==(const OpKey&) const = default;

    template <class M>
    static OpKey Of(M member) {
        static_assert(sizeof(M) <= 16, "member pointer larger than expected");
        OpKey k;
        std::memcpy(k.bytes.data(), &member, sizeof(M));
        return k;
    }
    template <class M>
    M As() const {
        M member;
        std::memcpy(&member, bytes.data(), sizeof(M));
        return member;
    }
};

// Operation names, registered by each class's field and operation table, so that sequences and
// timers can be listed and stopped by name. An unregistered operation has the name "".
void RegisterOperationName(const OpKey& key, std::string_view name);
std::string_view OperationName(const OpKey& key);

}  // namespace bus
