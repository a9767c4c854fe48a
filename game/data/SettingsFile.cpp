/*
 * Checks the form of the addresses in the parsed settings and copies them into the links record.
 * read confirms the root and its "links" object first, then hands each entry to a reader for mail
 * or for web addresses. A badly formed address is reported at its own place in the file and still
 * returned.
 */
#include "game/data/SettingsFile.h"

#include <string>
#include <string_view>

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::string readWebLink(const JsonCursor& at) {
    const auto link = at.readText();
    if (!link) return {};
    if (!startsWith(*link, "https://") && !startsWith(*link, "http://")) {
        at.error("must be a web address starting with https:// (\"" + *link + "\")");
    }
    return *link;
}

std::string readMailAddress(const JsonCursor& at) {
    const auto text = at.readText();
    if (!text) return {};
    const std::string& address = *text;
    // The support mail puts "mailto:" in front itself.
    if (startsWith(address, "mailto:"))
        at.error("must be the bare address; the game adds \"mailto:\"");
    else if (address.find('@') == std::string::npos)
        at.error("must be an e-mail address (\"" + address + "\")");
    return address;
}

}  // namespace

void SettingsFile::read(const JsonCursor& root, GameLinks& out) {
    // If the root or "links" has the wrong shape, out keeps the values it came with.
    if (!root.expectObject({"links"})) return;
    const JsonCursor links = root["links"];
    if (!links.expectObject({"EMAIL_LINK", "RATING_LINK", "FB_LINK", "FB_GAME_SHARE_LINK", "PRIVACY_LINK",
                             "ADS_PRIVACY_LINK"})) {
        return;
    }
    out.EMAIL_LINK = readMailAddress(links["EMAIL_LINK"]);
    out.RATING_LINK = readWebLink(links["RATING_LINK"]);
    out.FB_LINK = readWebLink(links["FB_LINK"]);
    out.FB_GAME_SHARE_LINK = readWebLink(links["FB_GAME_SHARE_LINK"]);
    out.PRIVACY_LINK = readWebLink(links["PRIVACY_LINK"]);
    out.ADS_PRIVACY_LINK = readWebLink(links["ADS_PRIVACY_LINK"]);
}
