// The public handle of a tab order: the widgets of a window in the order the keyboard focus
// takes with Tab and Backtab. Copies share one reference-counted record (keyed by a random
// UUID in the framework's tab-order registry) that keeps clones of the widget handles pushed
// and owns the platform order. Every window made with a type owns one (Window::tabOrder()).
#pragma once

#include <memory>
#include <vector>

namespace orv
{
namespace core
{

class Widget;
class __IntTabOrderContainer;

class TabOrder
{
public:
    // With the plug-in objects: a new platform order, registered; otherwise an order without
    // data that answers every question with its empty value.
    TabOrder();
    TabOrder(const TabOrder& other);
    virtual bool operator==(const TabOrder& other) const;
    virtual bool operator!=(const TabOrder& other) const;
    virtual bool hasWidget(const Widget& widget) const;
    virtual std::vector<std::shared_ptr<Widget>> widgets() const;
    virtual std::shared_ptr<Widget> front() const;
    virtual void pushFront(const Widget& widget);
    // Hands a new handle on the widget taken off to out; false (out untouched) for an empty
    // order.
    virtual bool popFront(std::unique_ptr<Widget>& out);
    virtual std::shared_ptr<Widget> back() const;
    virtual void pushBack(const Widget& widget);
    virtual bool popBack(std::unique_ptr<Widget>& out);
    // Focuses the first usable widget after (before) current, wrapping around.
    virtual void focusNext(const Widget& current);
    virtual void focusPrevious(const Widget& current);
    virtual ~TabOrder();
    virtual TabOrder& operator=(const TabOrder& other);

private:
    void __release();
    bool __pop(bool front, std::unique_ptr<Widget>& out);
    void __push(bool front, const Widget& widget);

    __IntTabOrderContainer* __data;
};

} // namespace core
} // namespace orv
