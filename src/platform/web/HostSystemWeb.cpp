// The browser's system side of the host: addresses open in a new tab, a shared picture is
// offered as a download. Nothing is started as a program.
#include <emscripten.h>

#include "platform/host/HostSystem.h"

namespace platform {
namespace {

// The bodies are JavaScript, kept out of the C++ formatter.
// clang-format off
// The host already let only http(s) addresses through; the page checks again before opening.
EM_JS(int, web_open_tab, (const char* url), {
    const address = UTF8ToString(url);
    if (!/^https?:/i.test(address)) return 0;
    window.open(address, "_blank", "noopener,noreferrer");
    return 1;
});

EM_JS(void, web_offer_download, (const char* name, const char* bytes, int size), {
    const data = HEAPU8.slice(bytes, bytes + size);
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([data], {type: "image/png"}));
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
});
// clang-format on

}  // namespace

bool launchDetached(const std::vector<std::string>& argv)
{
    if (argv.size() != 2 || argv[0] != "xdg-open") return false;
    return web_open_tab(argv[1].c_str()) != 0;
}

std::string picturesDirectory(bool)
{
    return {};
}

std::string keepSharedPicture(const std::string& picture, const std::string& prefix, bool, double)
{
    const std::string name = prefix + "1.png";
    web_offer_download(name.c_str(), picture.data(), int(picture.size()));
    return "shared picture offered as the download " + name;
}

}  // namespace platform
