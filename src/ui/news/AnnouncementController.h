#pragma once
// The news popup: a paged window over the menus with the items of the served news document, each with
// a title, a text, a picture that plays a video or opens a page, and a button that opens a page or
// follows a router key. The document says whether the popup opens and which items it lists; once it
// has arrived it stays for the run. The popup has its own layer and is not on the screen stack.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "platform/HttpClient.h"
#include "ui/BaseUI.h"
#include "ui/IAnimatedScreen.h"

namespace spades {

// One page of the popup, bound to its slot of the template.
struct Announcement {
    engine::Group container;
    engine::Text title;
    engine::Text description;
    engine::Button button;
    engine::Image thumbnail;
    std::string VideoUrl;
    bool IsVideo = false;
    std::string ButtonUrl;
    std::string DeepLink;
};

class AnnouncementController : public BaseUI<AnnouncementController>, public IAnimatedScreen {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Announcement";
    static constexpr auto kDocumentName = "ValkrinNewsUpdates.xml";
    static constexpr std::size_t kPages = 5;
    static constexpr std::size_t kMaxDocumentBytes = 256 * 1024;
    static constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;

    // Where the news comes from, for the whole run; the program sets it before the first news.
    static void Install(std::unique_ptr<platform::HttpClient> http, std::string address);
    // The news routine: opens the popup from the document of this run, or fetches the document first.
    static void ShowAnnouncement();
    static engine::Ref<AnnouncementController> ShowUI();

    // The news document of this run; empty until one has arrived.
    static inline std::string response;

    void LoadData();
    void OnLeftRightPressed(int dir);
    // A page's own button, by the page's index; the named buttons come through the screen's dispatch.
    using BaseUI<AnnouncementController>::OnButtonPressed;
    void OnButtonPressed(int index);
    engine::Sequence ShowScreen() override;
    engine::Sequence HideScreen() override;

    int Current() const { return current; }
    int Count() const { return count; }
    const Announcement& Page(std::size_t index) const { return announcements.at(index); }

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(const std::string& name) override;

private:
    static engine::Sequence FetchAndShow();
    engine::Sequence Close();
    engine::Sequence PlayVideo();
    engine::Sequence FetchThumbnail(std::size_t slot, std::string address);
    void ShowPage(int page, bool shown);

    engine::Group canvasGroup;
    std::array<Announcement, kPages> announcements;
    std::array<engine::Group, kPages> dots;
    std::array<engine::Group, kPages> dotParents;
    int current = 0;
    int count = 1;
    bool closing = false;
};

}  // namespace spades
