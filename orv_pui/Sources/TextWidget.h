// Behaviour of widgets that show text (labels, text fields, text views): bold and italic
// variants of the window's font, the alignment, the field delegate that turns a field's edit
// notifications into its callbacks, and the measuring of text with throw-away Cocoa fields.
#pragma once

#include "orv_pui/Sources/Widget.h"

#include <string>

class k9m33mCocoaFieldDelegate;

namespace orv
{
namespace pui
{

class TextWidget : public virtual Widget
{
public:
    enum AlignmentType
    {
        LeftAlignment = 1,
        CenterAlignment = 2,
        RightAlignment = 3
    };

    // Bold and italic off, left alignment, no delegate yet (_constructMac makes one when
    // wanted).
    TextWidget(Type type, const aip::Rect& frame, const std::string& text, bool wantsFieldDelegate);
    ~TextWidget() override;

    virtual bool bold() const;
    virtual void setBold(bool bold);
    virtual bool italic() const;
    virtual void setItalic(bool italic);
    virtual AlignmentType alignment() const;
    // The Cocoa alignment: left 0 for 1, centre 2 for 2, right 1 for 3, natural 4 otherwise.
    virtual void setAlignment(AlignmentType alignment);
    // The window's font in the widget's variant (bold, italic, both or plain).
    void _setFont() override;
    virtual void _constructMac();

    // The height the text needs wrapped at the width, and the width it needs on one line,
    // in points, measured with a throw-away text field in the plain font of the size.
    static double idealHeight(const std::string& text, double width, double fontSize);
    static double idealWidth(const std::string& text, double height, double fontSize);

    k9m33mCocoaFieldDelegate* fieldDelegate() const { return __fieldDelegate; }

protected:
    bool __bold;
    bool __italic;
    AlignmentType __alignment;
    bool __wantsFieldDelegate;
    k9m33mCocoaFieldDelegate* __fieldDelegate;
};

} // namespace pui
} // namespace orv
