#include "engine/device.hpp"

#include <algorithm>
#include <cctype>

#include "engine/log.hpp"

namespace engine {

bool isOpenableLink(const std::string& url) {
    std::string scheme = url.substr(0, std::min<std::size_t>(url.size(), 8));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme != "https://" || url.size() <= 8) return false;
    // No control characters or spaces: the link goes to the system's browser as it is.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool ScriptedDevice::openURL(const std::string& url) {
    if (!isOpenableLink(url)) {
        logError("refused to open a link that is not https: " + url);
        return false;
    }
    if (!hasBrowser) return false;
    openedUrls.push_back(url);
    return true;
}

}  // namespace engine
