// The services of the player's own machine, for one run: advertising, analytics and push
// messages, with the queue through which their threads reach the main thread.
//
// It is a component on an object kept alive across scene loads, made on first use (as the sound
// mixer is), so the engine frees it with everything else. Each frame it runs what the services'
// threads posted, then lets the advertisement countdown and the inbox run on real time: every
// service event therefore reaches the game on the main thread, during the frame's handlers.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_push.h"
#include "platform/services/local_service_app.h"
#include "platform/services/main_thread_queue.h"

namespace bus {

class Engine;

// What the command line allows; the player's own settings can only turn more off.
struct ServiceOptions {
    bool ads = true;        // false: --no-ads
    bool analytics = true;  // false: --no-analytics
};

class LocalServices : public Component {
public:
    // Store keys of the player's settings: "Off" turns the service off, anything else leaves it on.
    static constexpr const char* kAdsKey = "Ads";
    static constexpr const char* kAnalyticsKey = "Analytics";

    // Made on first use: the folder is the save's (none for a store in memory), today a day of play.
    static LocalServices& Of(Engine& engine);
    // The one that exists, or null (shutdown, or nothing asked for a service yet).
    static LocalServices* Find(Engine& engine);

    explicit LocalServices(Engine& engine);

    void SetOptions(ServiceOptions options);
    // Takes the player's settings from the store again (the menu calls this after a change).
    void ApplySettings();
    bool adsOn() const { return ads_.enabled(); }
    bool analyticsOn() const { return analytics_.collecting(); }
    const std::string& folder() const { return folder_; }

    LocalServiceApp& app() { return app_; }
    LocalAdService& ads() { return ads_; }
    LocalAnalytics& analytics() { return analytics_; }
    LocalPush& push() { return push_; }
    MainThreadQueue& mainThread() { return mainThread_; }

    void OnFrame() override;

private:
    Engine& engine_;
    std::string folder_;
    ServiceOptions options_;
    MainThreadQueue mainThread_;
    LocalServiceApp app_{mainThread_};
    LocalAdService ads_;
    LocalAnalytics analytics_;
    LocalPush push_;
};

}  // namespace bus
