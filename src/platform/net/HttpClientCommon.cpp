// What both builds' HttpClient share: the address's reading and the requests' making.
#include "platform/net/HttpClient.h"

namespace platform {

bool HttpClient::splitBase(const std::string& base, std::string& origin, std::string& prefix)
{
    const size_t scheme = base.find("://");
    if (scheme == std::string::npos) return false;
    const std::string kind = base.substr(0, scheme);
    if (kind != "http" && kind != "https") return false;
    // The search starts after "://" so that its slashes are not taken for the path. With no slash
    // found, npos makes the origin the whole base.
    const size_t path = base.find('/', scheme + 3);
    origin = base.substr(0, path);
    prefix = path == std::string::npos ? "" : base.substr(path);
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    return origin.size() > scheme + 3;
}

bool HttpClient::isUsableBase(const std::string& base)
{
    std::string origin, prefix;
    return splitBase(base, origin, prefix);
}

void HttpClient::post(const std::string& path, const std::string& json, Answer answer)
{
    auto request = std::make_shared<Request>();
    request->post = true;
    request->path = path;
    request->body = json;
    request->answer = std::move(answer);
    enqueue(std::move(request));
}

void HttpClient::get(const std::string& path, Answer answer)
{
    auto request = std::make_shared<Request>();
    request->path = path;
    request->answer = std::move(answer);
    enqueue(std::move(request));
}

}  // namespace platform
