// The push-messaging service as the game uses it: topic subscription, and the token and message
// events, delivered on the main thread.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace bus {

struct PushMessage {
    std::string from;     // the sender
    std::string topic;
    std::string title;
    std::string body;
    std::string labelId;  // set instead of the body for the game's own reminder: shown translated
};

class PushService {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage&)>;
    using HandlerId = std::uint32_t;

    virtual ~PushService() = default;
    virtual void SubscribeAsync(std::string_view topic) = 0;
    virtual HandlerId AddTokenHandler(TokenHandler handler) = 0;
    virtual HandlerId AddMessageHandler(MessageHandler handler) = 0;
    virtual void RemoveHandler(HandlerId id) = 0;
};

}  // namespace bus
