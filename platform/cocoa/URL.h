// Foundation's URLs and URL requests in the headless stand-in, as far as a web view loads them.
//
// Rules (platform/cocoa/README.md, Web views):
// - URLWithString answers null for a text that is no URL: an empty text, or one holding a
//   character outside those RFC 3986 allows (a space, a control character, one of
//   "<>\"{}|\\^`", a non-ASCII byte, or a "%" not followed by two hexadecimal digits).
// - absoluteString is the text as given.
#pragma once

#include "platform/cocoa/Object.h"

#include <string>

namespace cocoa
{

class URL : public Object
{
public:
    // Autoreleased; null when the text is no URL.
    static URL* URLWithString(const std::string& text);
    const std::string& absoluteString() const { return __text; }
    bool isEqual(const Object* other) const override;
    std::string description() const override { return __text; }

private:
    friend class URLRequest;
    explicit URL(const std::string& text) : __text(text) {}
    std::string __text;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

class URLRequest : public Object
{
public:
    // Autoreleased; the request keeps a copy of the URL (an equal one, of its own).
    static URLRequest* requestWithURL(URL* url);
    ~URLRequest() override;
    URL* url() const { return __url; }

private:
    explicit URLRequest(URL* url);
    // The request's own copy, made in nobody's name: nothing of anyone's, so not listed.
    URL* __url;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
