/*
 * Takes the store's opening notice, builds a popup for it and shows the text broken into short
 * lines. showIfAny fills the message before it activates the popup, and start writes the same
 * label again from the kept message, which changes nothing.
 */
#include "game/meta/ProgressNotice.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/contract/NoticePaths.h"
#include "game/progress/GlobalFunctions.h"

bool ProgressNotice::showIfAny() {
    eng::Engine& engine = eng::Engine::current();
    const std::string text = eng::PreferenceStore::instance().takeOpeningNotice();
    if (text.empty()) return false;
    eng::SceneObject* popup =
        engine.templates().instantiate(NoticePaths::ProgressNoticePopup, nullptr, eng::Layout::Reset);
    // The text still reaches the log when the popup cannot be built, and the caller learns that
    // nothing opened.
    if (!popup) {
        eng::log::warning(std::string("no template ") + NoticePaths::ProgressNoticePopup + " for: " + text);
        return false;
    }
    if (auto* notice = popup->getComponent<ProgressNotice>()) {
        notice->message = text;
        notice->showMessage();  // at once: the frame that opens it already says it
    }
    popup->setActive(true);
    return true;
}

namespace {

// The store's sentences broken into lines that fit the card.
std::string brokenIntoLines(const std::string& text, size_t width) {
    std::string out;
    size_t lineLength = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        // The 1 is the joining space. With width 44, a line of 40 takes a 3-letter word (44) but
        // breaks before a 4-letter one (45). A word longer than the width stands uncut on a line
        // of its own.
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            out += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            out += ' ';
            ++lineLength;
        }
        out += word;
        lineLength += word.size();
        at = end + 1;
    }
    return out;
}

}  // namespace

void ProgressNotice::showMessage() {
    if (txtMessage) txtMessage->text = brokenIntoLines(message, 44);
}

void ProgressNotice::start() {
    showMessage();
}

void ProgressNotice::Close() {
    GlobalFunctions::playEffect("SoundButtonClick");
    eng::destroy(&object());
}
