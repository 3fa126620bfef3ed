// What a library object's memory holds, member by member, told by the members' types: the words
// the library reads or calls through (links: an object, a function, a class's table, a text,
// a block it owns) apart from everything else (numbers, texts and pictures by value, identities
// it only compares), so that a program that looks for what still links to code that went (the
// host's scan of memory after a bundle's close) reads links only: never a number, padding, a
// stale byte or memory the library does not own.
//
// Rules (platform/cocoa/README.md, The census):
// - Every library class declares all its members, in the order of its source, next to its
//   `__holdings` (`ORV_LAYOUT`); a class with members of its own declares its layout, or its
//   members are read as a user's are (word by word, below).
// - A member is read by its type, and a type that the rules below do not cover does not
//   compile: numbers and enumerations hold nothing; an untyped address (`const void*`) is an
//   identity that the library never reads through; any other pointer, a member function, a
//   smart pointer and a callable's code are links; arrays, standard containers, pairs,
//   optionals and atomics hold what their elements hold; what a `unique_ptr` or `shared_ptr`
//   owns is read by its own type; a type of the library's declares its own layout (`__layout`) or that it holds
//   plain data (`__plainData`).
// - What no member covers of a whole word inside the class is no member the class declares: a
//   walk reads that word as a word (a member forgotten here is still found).
// - A walk only reads; nothing is called but a callable's own code, and only where the walk
//   says it may be called.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

// Declares the layout of the class whose member function this is: its size and every member it
// adds to its base classes, named as the source names them.
#define ORV_LAYOUT(layout, Class, ...)                                                             \
    (layout).of(static_cast<const Class*>(this), #Class, #__VA_ARGS__, ##__VA_ARGS__)

namespace cocoa
{

class Object;

class Layout;

namespace layout_detail
{

template <class T, class = void> struct HasLayout : std::false_type
{
};
template <class T>
struct HasLayout<T, std::void_t<decltype(std::declval<const T&>().__layout(std::declval<Layout&>()))>>
    : std::true_type
{
};

template <class T, class = void> struct DeclaredPlain : std::false_type
{
};
template <class T>
struct DeclaredPlain<T, std::void_t<decltype(__plainData(static_cast<const T*>(nullptr)))>>
    : std::bool_constant<__plainData(static_cast<const T*>(nullptr))>
{
};

template <class T, class = void> struct IsRange : std::false_type
{
};
template <class T>
struct IsRange<T, std::void_t<typename T::value_type, decltype(std::begin(std::declval<const T&>())),
                              decltype(std::end(std::declval<const T&>()))>> : std::true_type
{
};

template <class T> struct IsString : std::false_type
{
};
template <class C, class R, class A> struct IsString<std::basic_string<C, R, A>> : std::true_type
{
};

template <class T> struct IsAtomic : std::false_type
{
};
template <class T> struct IsAtomic<std::atomic<T>> : std::true_type
{
};

template <class T> struct IsPair : std::false_type
{
};
template <class A, class B> struct IsPair<std::pair<A, B>> : std::true_type
{
};

template <class T> struct IsTuple : std::false_type
{
};
template <class... A> struct IsTuple<std::tuple<A...>> : std::true_type
{
};

template <class T> struct IsOptional : std::false_type
{
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type
{
};

template <class T> struct IsUniquePointer : std::false_type
{
};
template <class T, class D> struct IsUniquePointer<std::unique_ptr<T, D>> : std::true_type
{
};

template <class T> struct IsSharedPointer : std::false_type
{
};
template <class T> struct IsSharedPointer<std::shared_ptr<T>> : std::true_type
{
};

template <class T> struct IsWeakPointer : std::false_type
{
};
template <class T> struct IsWeakPointer<std::weak_ptr<T>> : std::true_type
{
};

template <class T> struct IsFunction : std::false_type
{
};
template <class F> struct IsFunction<std::function<F>> : std::true_type
{
};

// What the standard library keeps for a lock or a thread: numbers and the system's handles.
template <class T>
using IsSystemHandle =
    std::disjunction<std::is_same<T, std::mutex>, std::is_same<T, std::recursive_mutex>,
                     std::is_same<T, std::condition_variable>, std::is_same<T, std::thread>,
                     std::is_same<T, std::atomic_flag>, std::is_same<T, std::once_flag>>;

// What holds nothing a walk reads, element after element.
template <class T>
using HoldsNoLink = std::disjunction<std::is_arithmetic<T>, std::is_enum<T>, IsString<T>,
                                    DeclaredPlain<T>>;

template <class T> struct AlwaysFalse : std::false_type
{
};

} // namespace layout_detail

class Layout
{
public:
    // What a link leads to.
    enum Kind
    {
        ToObject, // a library object (the census knows it; a walk never follows it)
        ToCode,   // a function, a class's table or a callable's code
        ToData,   // anything else read through: a text, a class's type information, a struct
    };

    virtual ~Layout() = default;

    // The class at `object`, which its source calls `className`, is `size` bytes long; its
    // members follow, named by `names` ("__a, __b, …", in order). Once per class of an object's
    // line of classes, base first.
    template <class C, class... M>
    void of(const C* object, const char* className, const char* names, const M&... members)
    {
        __class(object, sizeof(C), className, names);
        int index = 0;
        (__declare(members, index++), ...);
    }

    // A member the library never reads through, whatever its type: an identity.
    struct Identity
    {
        const void* at;
        size_t size;
    };
    template <class T> static Identity identity(const T& member)
    {
        return Identity{&member, sizeof member};
    }

    // A class's table at `at` (the first word of every object with virtual functions, and of
    // every further polymorphic base).
    void table(const void* at)
    {
        const void* table;
        std::memcpy(&table, at, sizeof table);
        __member(at, sizeof table, -1);
        link(at, table, ToCode);
    }

    // What the value holds, by its type; `at` is where it lies (an atomic's value is read first).
    template <class T> void contents(const T& value, const void* at)
    {
        using U = std::remove_cv_t<T>;
        using namespace layout_detail;
        if constexpr (std::is_arithmetic_v<U> || std::is_enum_v<U> || std::is_null_pointer_v<U> ||
                      IsString<U>::value || IsSystemHandle<U>::value)
        {
        }
        else if constexpr (std::is_pointer_v<U>)
            __pointer(value, at);
        else if constexpr (std::is_member_function_pointer_v<U>)
            __memberFunction(value, at);
        else if constexpr (std::is_member_object_pointer_v<U>)
        {
            // An offset.
        }
        else if constexpr (std::is_array_v<U>)
        {
            if constexpr (!HoldsNoLink<std::remove_cv_t<std::remove_all_extents_t<U>>>::value)
                for (const auto& each : value)
                    contents(each, &each);
        }
        else if constexpr (IsAtomic<U>::value)
            contents(value.load(std::memory_order_acquire), at);
        else if constexpr (IsFunction<U>::value)
            __callable(value, at);
        else if constexpr (IsUniquePointer<U>::value || IsSharedPointer<U>::value)
            __owned(value.get(), at);
        else if constexpr (IsWeakPointer<U>::value)
        {
            // Reads nothing without a lock of its owner, which a walk never takes: an identity.
        }
        else if constexpr (IsPair<U>::value)
        {
            contents(value.first, &value.first);
            contents(value.second, &value.second);
        }
        else if constexpr (IsTuple<U>::value)
            std::apply([this](const auto&... each) { (contents(each, &each), ...); }, value);
        else if constexpr (IsOptional<U>::value)
        {
            if (value.has_value())
                contents(*value, &*value);
        }
        else if constexpr (DeclaredPlain<U>::value)
        {
        }
        else if constexpr (HasLayout<U>::value)
        {
            static_assert(!std::is_base_of_v<Object, U>, "a library object is never held by value");
            __enter(&value, sizeof value);
            value.__layout(*this);
            __leave();
        }
        else if constexpr (IsRange<U>::value)
        {
            if constexpr (!HoldsNoLink<std::remove_cv_t<typename U::value_type>>::value)
            {
                __element(true);
                for (const auto& each : value)
                    contents(each, &each);
                __element(false);
            }
        }
        else
            static_assert(AlwaysFalse<U>::value,
                          "declare what this type holds: a __layout member, or __plainData");
    }

    // Whether a class's table lies in the library: its class is one of the library's, which
    // declares all it is.
    static bool isTheLibrarys(const void* table);
    // The whole words of [start, start + size) that none of the ranges [first, last) covers,
    // by where each begins: what a class's declared members leave of it.
    static std::vector<uintptr_t> uncoveredWords(uintptr_t start, size_t size,
                                                 std::vector<std::pair<uintptr_t, uintptr_t>> covered);

    // Shown each link: where it lies and what it leads to.
    virtual void link(const void* at, const void* to, Kind kind) = 0;
    // Whether code there may be called: a callable answers which function it wraps only through
    // its own code.
    virtual bool mayCall(const void* code) const = 0;

    // The walk's own, shown as the declarations come (see `of`).
    virtual void __class(const void* object, size_t size, const char* className,
                         const char* names) = 0;
    // A member of the class last shown (its place in the names; -1: the class's table).
    virtual void __member(const void* at, size_t size, int index) = 0;
    // A value of a type that declares its own layout, or what a member owns, begins at `at`;
    // its members follow until the matching leave.
    virtual void __enter(const void* at, size_t size) = 0;
    virtual void __leave() = 0;
    // The elements of a container follow (true) or have ended (false).
    virtual void __element(bool) {}

private:
    void __declare(const Identity& identity, int index)
    {
        __member(identity.at, identity.size, index);
    }
    template <class T> void __declare(const T& member, int index)
    {
        __member(&member, sizeof member, index);
        contents(member, &member);
    }

    template <class P> void __pointer(P pointer, const void* at)
    {
        using Pointee = std::remove_cv_t<std::remove_pointer_t<P>>;
        if (pointer == nullptr)
            return;
        if constexpr (std::is_void_v<Pointee>)
        {
            // An identity: the library compares it and never reads through it.
        }
        else if constexpr (std::is_function_v<Pointee>)
            link(at, reinterpret_cast<const void*>(pointer), ToCode);
        else if constexpr (std::is_class_v<Pointee> && std::is_base_of_v<Object, Pointee>)
            link(at, static_cast<const void*>(pointer), ToObject);
        else
            link(at, static_cast<const void*>(pointer), ToData);
    }

    template <class M> void __memberFunction(const M& function, const void* at)
    {
        // The Itanium C++ ABI's member function pointer: a function's address, or one more
        // than a virtual function's offset in the table.
        static_assert(sizeof(M) == 2 * sizeof(uintptr_t), "a member function pointer");
        uintptr_t pointer;
        std::memcpy(&pointer, &function, sizeof pointer);
        if (pointer != 0 && (pointer & 1) == 0)
            link(at, reinterpret_cast<const void*>(pointer), ToCode);
    }

    template <class R, class... A> void __callable(const std::function<R(A...)>& callable,
                                                   const void* at)
    {
        // The standard library's callable: its storage, then the code that manages and the code
        // that calls what it keeps (both of the module that made it). Empty, it keeps no code.
        static_assert(sizeof(callable) == 4 * sizeof(void*), "a callable of the standard library");
        if (!callable)
            return;
        const char* bytes = reinterpret_cast<const char*>(&callable);
        const void* manager;
        const void* invoker;
        std::memcpy(&manager, bytes + 2 * sizeof(void*), sizeof manager);
        std::memcpy(&invoker, bytes + 3 * sizeof(void*), sizeof invoker);
        link(bytes + 2 * sizeof(void*), manager, ToCode);
        link(bytes + 3 * sizeof(void*), invoker, ToCode);
        // A plain function it wraps: its manager tells, where that may run.
        if (mayCall(manager))
            if (R(*const* function)(A...) = callable.template target<R (*)(A...)>())
                link(at, reinterpret_cast<const void*>(*function), ToCode);
    }

    template <class T> void __owned(T* pointer, const void* at)
    {
        using Pointee = std::remove_cv_t<T>;
        if (pointer == nullptr)
            return;
        if constexpr (std::is_void_v<Pointee>)
        {
            // Kept for its owner, who knows its type: an identity here.
        }
        else
        {
            __pointer(pointer, at);
            if constexpr (!(std::is_class_v<Pointee> && std::is_base_of_v<Object, Pointee>))
                contents(*pointer, pointer);
        }
    }
};

} // namespace cocoa
