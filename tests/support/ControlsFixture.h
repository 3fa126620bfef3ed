// What the tests of the controls share: a shown host panel to put controls in, a log of the
// callbacks that ran (with what each saw), and the drawing of one control read back in its
// own view's coordinates.
#pragma once

#include "core/plugin/Callback.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/Panel.h"
#include "core/ui/Widget.h"
#include "platform/cocoa/Graphics.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"
#include "support/UiFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace orv
{
namespace test
{

// A callback that notes its name (with what a probe reads at that moment) in a shared log,
// so that a test sees which callbacks ran, in which order and what they saw. Bind it with
// callback() and hand that to a setter.
class Logged
{
public:
    Logged(std::vector<std::string>& log, std::string name,
           std::function<std::string()> probe = nullptr)
        : __log(log), __name(std::move(name)), __probe(std::move(probe))
    {
    }
    core::__Callback<Logged> callback() { return core::__Callback<Logged>(this, &Logged::run); }
    void run() { __log.push_back(__probe ? __name + ":" + __probe() : __name); }

private:
    std::vector<std::string>& __log;
    std::string __name;
    std::function<std::string()> __probe;
};

class ControlsTest : public UiTest
{
protected:
    // A shown panel of the host for the controls of a test.
    core::Panel& panel()
    {
        if (!__panel)
        {
            __panel.reset(
                new core::Panel("Controls", core::Size(400, 300), true, true, core::ImageIDs()));
            __panel->show();
        }
        return *__panel;
    }

    void TearDown() override
    {
        __panel.reset();
        UiTest::TearDown();
    }

    // The ops the view drew at its window's last display pass, in the view's own coordinates
    // (y downwards from its top edge, as in a flipped view).
    static std::vector<cocoa::DrawOp> drawingOf(cocoa::View* view)
    {
        std::vector<cocoa::DrawOp> out;
        if (view == nullptr || view->window() == nullptr)
            return out;
        const cocoa::DrawingRecord& record = view->window()->display();
        const cocoa::NSRect box = view->deviceTransform().apply(view->bounds());
        for (const cocoa::DrawOp& op : record.ops)
        {
            if (op.drawer != view->className())
                continue;
            cocoa::DrawOp local = op;
            local.rect.origin.x -= box.origin.x;
            local.rect.origin.y -= box.origin.y;
            for (cocoa::PathElement& element : local.path)
                for (cocoa::NSPoint& p : element.points)
                {
                    p.x -= box.origin.x;
                    p.y -= box.origin.y;
                }
            out.push_back(local);
        }
        return out;
    }

    static std::vector<cocoa::DrawOp> ofKind(const std::vector<cocoa::DrawOp>& ops,
                                             cocoa::DrawOp::Kind kind)
    {
        std::vector<cocoa::DrawOp> out;
        for (const cocoa::DrawOp& op : ops)
            if (op.kind == kind)
                out.push_back(op);
        return out;
    }

private:
    std::unique_ptr<core::Panel> __panel;
};

} // namespace test
} // namespace orv
