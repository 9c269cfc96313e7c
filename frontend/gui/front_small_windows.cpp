/*
 * Keeps a list of the wait windows that are open, so that every message or question first closes
 * them all before it goes to the ordinary message boxes. The file also draws the splash picture
 * and fills the About box. A WaitWindow adds itself to the list when built and leaves it when
 * destroyed. CloseAll may close it before then; the object stays listed without a frame, and its
 * destructor's own Close then does nothing.
 */
#include "front_small_windows.h"

#include <vector>

#include "window_texts.h"
#include "wx_text.h"

namespace {

constexpr int kSplashMilliseconds = 2000;

// The wait windows that exist, in the order they opened.
std::vector<WaitWindow*> g_openWaitWindows;

}  // namespace

WaitWindow::WaitWindow(const wxString& text)
    // Not kept on top: a dialog of the program opened meanwhile stands over it.
    : frame_(new wxFrame(nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                         wxFRAME_NO_TASKBAR | wxBORDER_SIMPLE)) {
    g_openWaitWindows.push_back(this);
    // Busy cursors nest: each window adds one level here, and its Close takes exactly that level
    // away again.
    wxBeginBusyCursor();
    auto* panel = new wxPanel(frame_);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(panel, wxID_ANY, text), 0, wxALL | wxALIGN_CENTER, 20);
    panel->SetSizer(sizer);
    sizer->SetSizeHints(frame_);
    frame_->Centre();
    frame_->Show();
    frame_->Update();
    // Pending events are handled here so the window is drawn before the caller's long work holds
    // up the event loop.
    wxYield();
}

WaitWindow::~WaitWindow() {
    Close();
    std::erase(g_openWaitWindows, this);
}

void WaitWindow::Close() {
    // A null frame_ marks a window already closed, so a CloseAll followed by the destructor
    // neither destroys the frame twice nor ends the busy cursor twice.
    if (frame_ == nullptr) return;
    frame_->Destroy();
    frame_ = nullptr;
    wxEndBusyCursor();
}

void WaitWindow::CloseAll() {
    for (WaitWindow* window : g_openWaitWindows) window->Close();
}

void FrontMessageBoxes::Show(std::string_view text, MessageKind kind) {
    WaitWindow::CloseAll();
    boxes_.Show(text, kind);
}

bool FrontMessageBoxes::AskYesNo(std::string_view question, bool unattendedAnswer,
                                 DefaultAnswer defaultAnswer) {
    WaitWindow::CloseAll();
    return boxes_.AskYesNo(question, unattendedAnswer, defaultAnswer);
}

void WaitWindowProgress::SetText(std::string_view text) {
    // The old window closes first, with its busy cursor, so a new text never leaves two windows
    // open.
    window_.reset();
    if (!text.empty()) window_ = std::make_unique<WaitWindow>(ToWx(text));
}

void ShowSplash(wxWindow* parent) {
    wxBitmap picture(360, 160);
    {
        wxMemoryDC dc(picture);
        dc.SetBackground(wxBrush(wxColour(0, 96, 160)));
        dc.Clear();
        dc.SetTextForeground(*wxWHITE);
        dc.SetFont(wxFont(wxFontInfo(28).Bold()));
        dc.DrawText("Tidewarm", 30, 40);
        dc.SetFont(wxFont(wxFontInfo(11)));
        dc.DrawText("3.0", 32, 100);
    }
    // The splash window deletes itself when its time is up or at a click or key.
    new wxSplashScreen(picture, wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT, kSplashMilliseconds,
                       parent, wxID_ANY);
}

void ShowAbout(wxWindow* parent) {
    wxAboutDialogInfo about;
    about.SetName("Tidewarm");
    about.SetVersion("3.0");
    about.SetDescription(ResText(kStrAboutText));
    wxAboutBox(about, parent);
}
