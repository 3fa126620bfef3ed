// A box of the headless stand-in (NSBox): a title, a box type, and the title cell that draws
// the title's text.
//
// Rules (platform/cocoa/README.md, Controls):
// - The box draws a grey frame with its title at the top left, unless a subclass draws itself.
// - The title cell draws its attributed string left-aligned on one line at the top of the
//   rectangle it is given.
#pragma once

#include "platform/cocoa/Control.h"

namespace cocoa
{

class BoxTitleCell : public Cell
{
public:
    const AttributedString& attributedStringValue() const { return __title; }
    void setAttributedStringValue(const AttributedString& title) { __title = title; }
    // The title at the top of the frame (the top edge in the view's own orientation).
    void drawInteriorWithFrame(NSRect frame, View* view) override;
    // The width and height of the title on one line.
    NSSize cellSizeForBounds(NSRect bounds) const override;

    // A font of the title that goes is no longer named: the system font draws it (Census.h).
    size_t __letGoOf(const Going& going) override;

private:
    // Names its font (not retained); the rest is text and numbers.
    AttributedString __title;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

class Box : public View
{
public:
    explicit Box(NSRect frame);
    ~Box() override;
    const char* className() const override { return "NSBox"; }

    std::string title() const { return __title; }
    void setTitle(const std::string& title);
    // AppKit's box types: 0 primary, 1 secondary, 2 separator, 3 old style, 4 custom.
    long boxType() const { return __boxType; }
    void setBoxType(long type) { __boxType = type; }
    BoxTitleCell* titleCell() const { return __titleCell; }

    // Draws its frame, then its title through the title cell, in the cell's maker's name.
    void drawRect(NSRect dirtyRect) override;

    // A title cell that goes gives way to a new one of the box's own (Census.h).
    size_t __letGoOf(const Going& going) override;

private:
    std::string __title;
    long __boxType;
    // The box's own, made with it.
    BoxTitleCell* __titleCell;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
