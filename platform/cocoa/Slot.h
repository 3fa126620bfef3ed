// What a library object holds of another: a delegate, a data source, a target, an owner, a drag
// source, a callable its user handed it. Each such reference sits in a slot, and every slot
// that holds something is known process-wide, so that a program that lets go of an owner (a
// host unloading a plug-in's code) can find, by construction, whatever library objects hold of
// that owner, and forget it while the owner's code is still there.
//
// Rules (platform/cocoa/README.md, Slots):
// - A slot names what it holds and does not own it (as Cocoa's delegates are not retained),
//   unless its holder says so: a RetainedSlot keeps one reference, given back when it is
//   emptied or forgotten. A callable slot keeps its callable (a copy).
// - While it holds something, a slot tells what: its holder, the held object's class and
//   owner (Object::madeBy) or the callable's type and the function it wraps, and who filled
//   it (Provenance: the owner then current, the address the filling call returns to). Class
//   and owner are taken when the slot is filled, so a slot never reads an object it names.
// - A slot is not filled while a living refusal (HandInRefusal) picks who fills it: the setter
//   answers false and the slot stays as it was; a refused callable goes the way the refusal
//   says. Emptying a slot is never refused. The refusal is asked under the registry's lock, so
//   that a slot filled from another thread is either refused or listed for whoever looks.
// - forgetSlotsWhere empties every slot the predicate picks, as setting null would, and then
//   tells the holder, whose own rule says what else goes with it (a drag whose source is
//   forgotten ends); no holder's rule calls what its slot held. Slots may be filled and emptied
//   on any thread; forgetting belongs to the main thread, as do holders that want to hear of it.
#pragma once

#include "platform/cocoa/Layout.h"
#include "platform/cocoa/Object.h"
#include "platform/cocoa/Provenance.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace cocoa
{

// What a slot holds, as the slot saw it when it was filled.
struct SlotContent
{
    // The library object that holds the slot, and its record in the census (which tells what
    // may touch it without reading it).
    const Object* holder = nullptr;
    const struct CensusRecord* holderRecord = nullptr;
    // The held object as the slot names it (identity only: it may be gone); null for a
    // callable.
    const void* held = nullptr;
    // The held object's class (typeid of the object), null for a callable.
    const std::type_info* heldClass = nullptr;
    // Object::madeBy() of the held object when it is an Object, else null.
    const void* heldOwner = nullptr;
    // The held object as a library object, when it is one (identity only), else null.
    const Object* heldObject = nullptr;
    // Whether the slot keeps a reference to it.
    bool retained = false;
    // A held callable's type (std::function::target_type), else null.
    const std::type_info* callableType = nullptr;
    // The plain function a held callable wraps, or the code the holder runs with the held
    // object (a target's action), else null.
    const void* function = nullptr;
    // Who filled the slot.
    Provenance handedIn;
    // When it was filled (Era.h): what it took of code, and where the slot lies, are judged by
    // what lay there then.
    uint64_t era = 0;
    // What the slot is, for a person reading a log ("a window's delegate").
    const char* what = nullptr;
    // The slot itself (identity only).
    const class Slot* slot = nullptr;
};
// What a slot saw as it was filled: identities and a name, compared and shown, never read or
// called through (Layout.h).
constexpr bool __plainData(const SlotContent*) { return true; }

// Main thread. Forgets every slot that holds something and that the predicate picks: the slot
// is emptied, what it kept is given back and its holder hears of it. The predicate is shown
// what every slot held when this call began, outside any lock; a slot emptied or filled anew
// since is left alone, and so is every slot of a holder the calling thread may not touch (one
// another running thread made, a closed one: Census.h). Answers how many were forgotten. What
// they kept of code that was closed cannot be given back (a callable's destructor is that code):
// `keepWhatTheyKept` keeps it, unrun, for the rest of the process.
size_t forgetSlotsWhere(const std::function<bool(const SlotContent&)>& picked,
                        bool keepWhatTheyKept = false);

// The slots that lay in memory that is gone (a closed library's statics) leave the filled ones
// unread: nothing of them is emptied, given back or told. Only slots filled in an era up to
// `filledBy` lay there (Era.h): one filled later lies in memory mapped anew. Answers how many.
size_t dropSlotsWithin(const std::vector<std::pair<uintptr_t, uintptr_t>>& ranges,
                       uint64_t filledBy);

// What every slot that holds something holds, in the order they were filled.
std::vector<SlotContent> filledSlots();

// The part every slot shares: its place among the filled slots.
class Slot
{
public:
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    const Object* holder() const { return __holder; }
    const char* what() const { return __what; }
    // The owner a call into what the slot holds runs in: the maker of a library object, else
    // whoever handed it in; null when it holds nothing. Read without the registry's lock.
    const void* ownerOfHeld() const { return __ownerOfHeld.load(std::memory_order_acquire); }
    // What the slot holds, as it saw it when it was filled (empty when it holds nothing).
    SlotContent content() const;

    // The holder's own rule for a slot of its that is forgotten (not for one it empties
    // itself); runs on the main thread once the slot is empty, before what it kept is given
    // back. Set once, by the holder, before the slot is filled.
    void whenForgotten(std::function<void()> hook) { __whenForgotten = std::move(hook); }

    // What the slot's memory holds (Layout.h); each kind adds what it holds.
    void __layout(Layout& layout) const
    {
        layout.table(this);
        // The holder's record is the census's, never read through the slot.
        ORV_LAYOUT(layout, Slot, __holder, Layout::identity(__holderRecord), __what, __serial,
                   __content, __ownerOfHeld, __whenForgotten);
    }

protected:
    Slot(const Object* holder, const char* what)
        : __holder(holder), __holderRecord(holder != nullptr ? holder->__censusRecord() : nullptr),
          __what(what)
    {
    }
    virtual ~Slot();

    // What a slot hands back once the registry's lock is given up: a reference it kept, a
    // callable's copy.
    using Kept = std::shared_ptr<void>;

    static std::unique_lock<std::mutex> __lock();
    // Under the lock: whether a living refusal picks who would fill the slot.
    static bool __refused(const Provenance& handedIn);
    // Under the lock: the slot holds what the content says (again, if it held something).
    void __fill(SlotContent content);
    // Under the lock: the slot holds nothing.
    void __unfill();
    // Under the lock: empties the slot, answering what it kept.
    virtual Kept __takeOut() = 0;
    // What every filled slot held as the call began, that the predicate picks.
    struct Seen;
    static std::vector<Seen> __chosen(const std::function<bool(const SlotContent&)>& picked);

private:
    friend size_t forgetSlotsWhere(const std::function<bool(const SlotContent&)>& picked,
                                   bool keepWhatTheyKept);
    friend std::vector<SlotContent> filledSlots();
    friend size_t dropSlotsWithin(const std::vector<std::pair<uintptr_t, uintptr_t>>& ranges,
                                  uint64_t filledBy);

    const Object* const __holder;
    const struct CensusRecord* const __holderRecord;
    const char* const __what;
    // Its number among the filled slots; 0 while it holds nothing.
    uint64_t __serial = 0;
    SlotContent __content;
    std::atomic<const void*> __ownerOfHeld{nullptr};
    std::function<void()> __whenForgotten;
};

namespace slot_detail
{

template <class T>
SlotContent describe(const Object* holder, const char* what, T* object, const Provenance& handedIn)
{
    static_assert(std::is_polymorphic_v<T>,
                  "a slot names objects of classes with virtual functions");
    SlotContent content;
    content.holder = holder;
    content.held = object;
    content.heldClass = &typeid(*object);
    if constexpr (std::is_base_of_v<Object, T>)
        content.heldObject = object;
    else
        content.heldObject = dynamic_cast<const Object*>(object);
    if (content.heldObject != nullptr)
        content.heldOwner = content.heldObject->madeBy();
    content.handedIn = handedIn;
    content.what = what;
    return content;
}

} // namespace slot_detail

// A slot that names an object without owning it.
template <class T> class ObjectSlot : public Slot
{
public:
    ObjectSlot(const Object* holder, const char* what) : Slot(holder, what) {}
    ~ObjectSlot() override { clear(); }

    T* get() const { return __object.load(std::memory_order_acquire); }

    // Names the object (null empties the slot), handed in as the provenance says, with the
    // code the holder runs with it, if any (a target's action); false, with the slot as it
    // was, when the hand-in is refused.
    bool set(T* object, const Provenance& handedIn, const void* code = nullptr)
    {
        std::unique_lock<std::mutex> lock = __lock();
        if (object != nullptr && __refused(handedIn))
            return false;
        __object.store(object, std::memory_order_release);
        if (object == nullptr)
            __unfill();
        else
        {
            SlotContent content = slot_detail::describe(holder(), what(), object, handedIn);
            content.function = code;
            __fill(content);
        }
        return true;
    }
    void clear()
    {
        std::unique_lock<std::mutex> lock = __lock();
        __object.store(nullptr, std::memory_order_release);
        __unfill();
    }
    // Names the object as the holder's own link (a view's superview as its next responder),
    // which nobody handed in: the slot lists nothing.
    void link(T* object)
    {
        std::unique_lock<std::mutex> lock = __lock();
        __object.store(object, std::memory_order_release);
        __unfill();
    }

    void __layout(Layout& layout) const
    {
        Slot::__layout(layout);
        ORV_LAYOUT(layout, ObjectSlot, __object);
    }

private:
    Kept __takeOut() override
    {
        __object.store(nullptr, std::memory_order_release);
        return nullptr;
    }

    std::atomic<T*> __object{nullptr};
};

// A slot that keeps one reference to the object it holds.
template <class T> class RetainedSlot : public Slot
{
    static_assert(std::is_base_of_v<Object, T>, "only objects are retained");

public:
    RetainedSlot(const Object* holder, const char* what) : Slot(holder, what) {}
    ~RetainedSlot() override { clear(); }

    T* get() const { return __object.load(std::memory_order_acquire); }

    // Retains the object (null empties the slot) and releases the one before, outside the
    // registry's lock; false, with the slot as it was, when the hand-in is refused.
    bool set(T* object, const Provenance& handedIn)
    {
        Kept before;
        {
            std::unique_lock<std::mutex> lock = __lock();
            if (object != nullptr && __refused(handedIn))
                return false;
            before = __takeOut();
            if (object != nullptr)
            {
                object->retain();
                __object.store(object, std::memory_order_release);
                SlotContent content = slot_detail::describe(holder(), what(), object, handedIn);
                content.retained = true;
                __fill(content);
            }
            else
                __unfill();
        }
        return true;
    }
    void clear()
    {
        Kept before;
        std::unique_lock<std::mutex> lock = __lock();
        before = __takeOut();
        __unfill();
        lock.unlock();
    }

    void __layout(Layout& layout) const
    {
        Slot::__layout(layout);
        ORV_LAYOUT(layout, RetainedSlot, __object);
    }

private:
    Kept __takeOut() override
    {
        T* object = __object.exchange(nullptr, std::memory_order_acq_rel);
        if (object == nullptr)
            return nullptr;
        return Kept(static_cast<void*>(object),
                    [](void* kept) { static_cast<T*>(kept)->release(); });
    }

    std::atomic<T*> __object{nullptr};
};

template <class Signature> class CallableSlot;

// A slot that keeps a callable its holder's user handed it. Main thread (or the holder's own).
template <class R, class... A> class CallableSlot<R(A...)> : public Slot
{
public:
    using Function = std::function<R(A...)>;

    CallableSlot(const Object* holder, const char* what) : Slot(holder, what) {}
    ~CallableSlot() override { clear(); }

    const Function& get() const { return __function; }
    explicit operator bool() const { return bool(__function); }
    template <class... B> R operator()(B&&... arguments) const
    {
        return __function(std::forward<B>(arguments)...);
    }

    // Keeps the callable (an empty one empties the slot); the one before is destroyed outside
    // the registry's lock. False, with the slot as it was, when the hand-in is refused: the
    // callable goes the way the refusal says.
    bool set(Function function, const Provenance& handedIn)
    {
        Kept before;
        {
            std::unique_lock<std::mutex> lock = __lock();
            if (function && __refused(handedIn))
            {
                lock.unlock();
                HandInRefusal::letGoOf(handedIn, std::make_shared<Function>(std::move(function)));
                return false;
            }
            before = __takeOut();
            if (function)
            {
                SlotContent content;
                content.holder = holder();
                content.callableType = &function.target_type();
                if (R(*const* pointer)(A...) = function.template target<R (*)(A...)>())
                    content.function = reinterpret_cast<const void*>(*pointer);
                content.handedIn = handedIn;
                content.what = what();
                __function = std::move(function);
                __fill(content);
            }
            else
                __unfill();
        }
        return true;
    }
    void clear() { set(nullptr, Provenance{}); }
    // Empties the slot, handing its callable to the caller.
    Function take()
    {
        Kept kept;
        {
            std::unique_lock<std::mutex> lock = __lock();
            kept = __takeOut();
            __unfill();
        }
        return kept ? std::move(*static_cast<Function*>(kept.get())) : Function();
    }

    void __layout(Layout& layout) const
    {
        Slot::__layout(layout);
        ORV_LAYOUT(layout, CallableSlot, __function);
    }

private:
    Kept __takeOut() override
    {
        if (!__function)
            return nullptr;
        Kept kept = std::make_shared<Function>(std::move(__function));
        __function = nullptr;
        return kept;
    }

    Function __function;
};

// The kinds of slot that plug-ins use keep their tables in this library, never in a bundle
// that makes one (a slot of a closed bundle's own table could not even be emptied).
extern template class CallableSlot<void()>;

} // namespace cocoa
