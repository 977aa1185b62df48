/*
 * Moves messages from two sources, the reminder made in StartRun and the files found by PollInbox,
 * into one waiting queue that Deliver empties into the handlers. StartRun comes first, since it
 * loads the topics and the token that the rest relies on; after that Tick drives both polling and
 * delivery. Once a message handler exists, a queued message whose topic is not subscribed is
 * dropped, so a caller that wants the reminder subscribes before the next Tick. Changes to topics,
 * token or day numbers are written back through Save.
 */
#include "platform/services/local_push.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <system_error>

#include "platform/core/engine.h"

namespace bus {

namespace fs = std::filesystem;

namespace {
constexpr const char* kStateFile = "push.json";
constexpr const char* kInbox = "inbox";
constexpr const char* kDailyTopic = "DailyNotifications";

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long DaysFromCivil(long y, unsigned m, unsigned d) {
    // The year is counted from March, which puts the leap day at its end, so January and February
    // belong to the year before. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe
    // 135080; 4 * 146097 + 135080 is 719468, and the result is 0.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

std::string NewToken() {
    std::random_device device;
    std::ostringstream out;
    // The width lasts for one output, so it is set again each time round; without the zero padding
    // a small number would shorten the token.
    for (int i = 0; i < 4; ++i) out << std::hex << std::setw(8) << std::setfill('0') << device();
    return out.str();
}

std::string Text(const nlohmann::json& j, const char* key, const std::string& fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}
}  // namespace

long LocalPush::LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DaysFromCivil(local.tm_year + 1900L, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday));
}

std::string LocalPush::Path() const { return folder_.empty() ? std::string() : (fs::path(folder_) / kStateFile).string(); }

void LocalPush::StartRun(std::string folder, long today) {
    folder_ = std::move(folder);
    inbox_ = folder_.empty() ? fs::path() : fs::path(folder_) / kInbox;
    if (!folder_.empty()) {
        std::ifstream in(Path());
        // Parsing without exceptions gives a value that is not an object when the text is broken.
        // A file that cannot be opened gives null and leaves the stream failed, so a first run is
        // not logged as damage.
        const nlohmann::json state = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
        if (state.is_object()) {
            token_ = Text(state, "token", "");
            if (auto t = state.find("topics"); t != state.end() && t->is_array())
                for (const auto& topic : *t)
                    if (topic.is_string()) topics_.push_back(topic.get<std::string>());
            lastPlayDay_ = state.value("lastPlayDay", -1L);
            lastReminderDay_ = state.value("lastReminderDay", -1L);
        } else if (in) {
            engine_.log().Write("push: push.json is damaged; starting without subscriptions");
        }
    }
    // With the last play on day 100, a run on day 101 gives a difference of 1 and no reminder, and
    // a run on day 102 gives 2 and queues one. The -1 of a first run does not count as a day. The
    // test has to come before lastPlayDay_ is set to today.
    if (lastPlayDay_ >= 0 && today - lastPlayDay_ >= 2 && lastReminderDay_ != today) {
        waiting_.push_back({kReminderSender, kDailyTopic, "", "", kReminderLabel});
        lastReminderDay_ = today;
    }
    lastPlayDay_ = today;
    Save();
}

void LocalPush::Save() const {
    if (folder_.empty()) return;
    nlohmann::json state = {{"token", token_}, {"topics", topics_}, {"lastPlayDay", lastPlayDay_},
                            {"lastReminderDay", lastReminderDay_}};
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // Written beside the real file and renamed over it once complete, so a write that fails leaves
    // the previous state in place. The inner block closes the stream before the rename.
    const std::string tmp = Path() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        if (!out || !(out << state.dump(2) << "\n") || !out.flush()) return;
    }
    fs::rename(tmp, Path(), ec);
}

bool LocalPush::subscribed(std::string_view topic) const {
    return std::find(topics_.begin(), topics_.end(), topic) != topics_.end();
}

void LocalPush::SubscribeAsync(std::string_view topic) {
    bool changed = false;
    if (!subscribed(topic)) {
        topics_.emplace_back(topic);
        changed = true;
        inboxReadAt_ = {};  // messages kept for this topic are due now
    }
    if (token_.empty()) {
        token_ = NewToken();
        // A new token is news to handlers already told of an old one.
        tokenTold_.clear();
        changed = true;
    }
    if (changed) Save();
}

PushService::HandlerId LocalPush::AddTokenHandler(TokenHandler handler) {
    tokenHandlers_.emplace_back(nextId_, std::move(handler));
    // Token and message handlers draw from the same counter, so an id belongs to one list and
    // RemoveHandler need not ask which.
    return nextId_++;
}

PushService::HandlerId LocalPush::AddMessageHandler(MessageHandler handler) {
    messageHandlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
}

void LocalPush::RemoveHandler(HandlerId id) {
    auto drop = [id](auto& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& h) { return h.first == id; }), list.end());
    };
    drop(tokenHandlers_);
    drop(messageHandlers_);
    tokenTold_.erase(id);
}

void LocalPush::Tick(double realSeconds) {
    if (realSeconds > 0) sincePoll_ += realSeconds;
    if (sincePoll_ >= kPollSeconds) {
        // Back to zero, not down by one period: a frame of 5 seconds leads to one look at the
        // inbox, not five.
        sincePoll_ = 0;
        PollInbox();
    }
    Deliver();
}

void LocalPush::PollInbox() {
    if (inbox_.empty()) return;
    std::error_code ec;
    const fs::file_time_type changed = fs::last_write_time(inbox_, ec);
    if (ec || changed == inboxReadAt_) return;
    // A folder changed within the last two seconds may change again within the same tick of a
    // coarse clock: it is read again until its time is safely past.
    const bool settled = fs::file_time_type::clock::now() - changed > std::chrono::seconds(2);
    // The default time serves as a mark for "read again", because it is not expected to match the
    // folder's real time.
    inboxReadAt_ = settled ? changed : fs::file_time_type{};
    std::vector<fs::path> files;
    // The paths are gathered first because the loop below renames and removes files in this same
    // folder.
    for (const auto& entry : fs::directory_iterator(inbox_, ec))
        if (entry.path().extension() == ".json" && entry.is_regular_file(ec)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // oldest first when named by time, as senders do
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        auto reject = [&](const char* why) {
            engine_.log().Write("push: inbox file " + name + " is not a message (" + why + ")");
            // For example, a.json becomes a.json.bad, whose extension is .bad, so later looks pass
            // over it.
            fs::rename(file, fs::path(file).concat(".bad"), ec);
        };
        if (fs::file_size(file, ec) > kMaxMessageBytes) { reject("too large"); continue; }
        std::ifstream in(file);
        const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        in.close();
        if (!j.is_object()) {
            // A sender may still be writing it: a fresh file gets another look before it is set aside.
            const auto age = fs::file_time_type::clock::now() - fs::last_write_time(file, ec);
            if (!ec && age < std::chrono::seconds(2)) {
                // Finishing the file changes its own time but not the folder's, so without this
                // the next look could find the folder unchanged and skip it.
                inboxReadAt_ = {};
                continue;
            }
            reject("not a JSON object");
            continue;
        }
        auto body = j.find("body");
        if (body == j.end() || !body->is_string()) { reject("no text body"); continue; }
        PushMessage message{Text(j, "from", "inbox"), Text(j, "topic", kDailyTopic), Text(j, "title", ""),
                            body->get<std::string>(), ""};
        if (!subscribed(message.topic)) continue;  // waits for a subscriber
        // Taken out before it is shown: a message that cannot be taken out is not shown, or it
        // would come back every second.
        if (!fs::remove(file, ec)) continue;
        waiting_.push_back(std::move(message));
    }
}

void LocalPush::Deliver() {
    // Most frames have nothing to hand out: they leave without touching the heap.
    bool tokenDue = false;
    for (const auto& h : tokenHandlers_) tokenDue = tokenDue || (!token_.empty() && !tokenTold_.count(h.first));
    // The loop walks a copy, so a handler may add or remove handlers without upsetting the
    // iteration. Marking the id before the call keeps a handler from being told twice.
    if (tokenDue)
        for (auto& [id, handler] : std::vector(tokenHandlers_)) {
            if (tokenTold_.count(id)) continue;
            tokenTold_.insert(id);
            handler(token_);
        }
    if (messageHandlers_.empty() || waiting_.empty()) return;
    while (!waiting_.empty()) {
        if (!subscribed(waiting_.front().topic)) {
            // A reminder for a topic dropped since: nobody asked for it any more.
            waiting_.pop_front();
            continue;
        }
        // Taken off the queue before the handlers run, so a handler that calls PollInbox and adds
        // to the queue does not disturb the message in hand.
        const PushMessage message = std::move(waiting_.front());
        waiting_.pop_front();
        for (auto& [id, handler] : std::vector(messageHandlers_)) handler(message);
    }
}

}  // namespace bus
