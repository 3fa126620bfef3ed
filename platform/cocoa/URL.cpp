/*
 * Checks URL text byte by byte before wrapping it in an autoreleased URL, compares URLs by their
 * text, and gives each request a fresh URL of its own, made in no owner's name and released with
 * the request.
 */
#include "platform/cocoa/URL.h"

#include "platform/cocoa/Layout.h"
#include "platform/cocoa/Provenance.h"

#include <cctype>
#include <cstring>

namespace cocoa
{

namespace
{

bool allowed(const std::string& text)
{
    for (size_t i = 0; i < text.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Bytes are tested unsigned, so c >= 0x7F refuses DEL and every byte of a multi-byte UTF-8
        // character.
        if (c <= 0x20 || c >= 0x7F || std::strchr("<>\"{}|\\^`", c) != nullptr)
            return false;
        // A percent needs two hex digits after it: in "a%2" the percent is at 1 and 1 + 2 reaches
        // the size 3, so the text is refused, while "a%2F" passes.
        if (c == '%' &&
            (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
             !std::isxdigit(static_cast<unsigned char>(text[i + 2]))))
            return false;
    }
    return true;
}

} // namespace

URL* URL::URLWithString(const std::string& text)
{
    if (text.empty() || !allowed(text))
        return nullptr;
    URL* url = new URL(text);
    url->autorelease();
    return url;
}

void URL::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, URL, __text);
}

bool URL::isEqual(const Object* other) const
{
    const URL* url = dynamic_cast<const URL*>(other);
    return url != nullptr && url->__text == __text;
}

void URLRequest::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, URLRequest, __url);
}

URLRequest::URLRequest(URL* url) : __url(nullptr)
{
    if (url == nullptr)
        return;
    // A URL is a value: the request keeps one of its own, whoever made the one handed in.
    OwnerScope frameworks(nullptr);
    __url = new URL(url->__text);
}

URLRequest::~URLRequest()
{
    releaseAndClear(__url);
}

URLRequest* URLRequest::requestWithURL(URL* url)
{
    URLRequest* request = new URLRequest(url);
    request->autorelease();
    return request;
}

} // namespace cocoa
