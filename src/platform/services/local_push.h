// Push messages on the player's machine. Subscriptions and the registration token are kept in
// push.json in the save folder. Messages for a subscribed topic come from two places:
//   - the inbox: a folder "inbox" in the save folder, one JSON file per message
//     ({"topic": ..., "from": ..., "title": ..., "body": ...}; only "body" is required), looked at
//     once a second while the game runs; a file is taken out of the inbox as it is delivered, so
//     each message shows once, and a file that is not such a message is renamed to .bad;
//   - the daily reminder: on the first run of a day that follows a whole day without play, at
//     most once a day.
// A message waits while nobody listens, and an inbox file for a topic nobody subscribed to stays
// where it is until someone does.
#pragma once
#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/push_service.h"

namespace bus {

class Engine;

class LocalPush : public PushService {
public:
    static constexpr double kPollSeconds = 1.0;
    static constexpr std::uintmax_t kMaxMessageBytes = 64 * 1024;
    static constexpr const char* kReminderLabel = "push.reminder";
    static constexpr const char* kReminderSender = "City Bus";

    explicit LocalPush(Engine& engine) : engine_(engine) {}

    // Reads push.json from `folder` (empty: nothing is kept) and counts today, a day number
    // (days since 1970-01-01 in local time), as a day of play: the reminder is due when the last
    // day of play before it is two or more days back.
    void StartRun(std::string folder, long today);
    static long LocalToday();

    void SubscribeAsync(std::string_view topic) override;
    HandlerId AddTokenHandler(TokenHandler handler) override;
    HandlerId AddMessageHandler(MessageHandler handler) override;
    void RemoveHandler(HandlerId id) override;

    // Once a frame with the real seconds that passed: the token and waiting messages go out, the
    // inbox is looked at once a second.
    void Tick(double realSeconds);
    void PollInbox();  // now

    const std::string& token() const { return token_; }
    bool subscribed(std::string_view topic) const;
    std::size_t handlerCount() const { return tokenHandlers_.size() + messageHandlers_.size(); }

private:
    void Save() const;
    std::string Path() const;
    void Deliver();

    Engine& engine_;
    std::string folder_;
    std::string token_;
    std::vector<std::string> topics_;
    long lastPlayDay_ = -1;
    long lastReminderDay_ = -1;
    std::deque<PushMessage> waiting_;
    std::vector<std::pair<HandlerId, TokenHandler>> tokenHandlers_;
    std::vector<std::pair<HandlerId, MessageHandler>> messageHandlers_;
    std::set<HandlerId> tokenTold_;  // token handlers that have had the token
    HandlerId nextId_ = 1;
    double sincePoll_ = 0;
    // The inbox, and its modification time when last read: a look that finds it unchanged (or
    // missing) costs no allocation, so a steady frame stays off the heap.
    std::filesystem::path inbox_;
    std::filesystem::file_time_type inboxReadAt_{};
};

}  // namespace bus
