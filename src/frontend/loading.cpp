#include "frontend/loading.h"

#include <charconv>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "state/scene_names.h"

namespace bus {

void Loading::Describe(ClassBuilder<Loading>& b) {
    b.Field("uiImage", &Loading::uiImage).Seq("LoadScene", &Loading::LoadScene);
}

void Loading::OnSceneStart() { StartSequence(&Loading::LoadScene); }

// Scene start fires once; a retry after a failed load comes through here.
void Loading::OnEnabled() {
    if (!loadFailed_) return;
    loadFailed_ = false;
    StartSequence(&Loading::LoadScene);
}

Sequence Loading::LoadScene() {
    co_await NextFrame();
    handle_ = engine().scenes().LoadSceneAsync(kGamePlayScene);
    while (!CheckLoad(*handle_)) co_await NextFrame();
}

bool Loading::CheckLoad(const LoadHandle& handle) {
    // The shortest text that reads back as the same float, as the platform prints one.
    char line[48] = "Pro :";
    constexpr std::size_t kPrefix = 5;
    const auto end = std::to_chars(line + kPrefix, line + sizeof line, handle.progress).ptr;
    engine().log().Write(std::string_view(line, static_cast<std::size_t>(end - line)));
    if (handle.isDone) return true;
    if (!handle.error.empty()) {
        loadFailed_ = true;
        gameObject().SetActive(false);
        return true;
    }
    if (uiImage) uiImage->SetFillAmount(handle.progress);
    return false;
}

}  // namespace bus
