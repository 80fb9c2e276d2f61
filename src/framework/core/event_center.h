#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/core/event_code.h"

namespace spinwright {

// The type under which an argument travels: a literal as std::string, anything else by value.
template <class T>
using EventArgument =
    std::conditional_t<std::is_same_v<std::decay_t<T>, const char*>, std::string, std::decay_t<T>>;

template <class... Args>
using CallBack = std::function<void(const Args&...)>;

// The hub through which screens and services announce things. A handler is an operation of an object,
// added in one hook and removed in the matching one. Each code carries one kind of argument at a
// time; any mix throws std::logic_error.
namespace EventCenter {

struct Handler {
    const void* object;
    // The bytes of the member pointer.
    std::string operation;
    // A CallBack.
    std::any callback;

    template <class Object, class Operation>
    Handler(const Object* target, Operation member, std::any call)
        : object(target),
          operation(reinterpret_cast<const char*>(&member), sizeof member),
          callback(std::move(call)) {}
};

void Add(EventCode code, Handler handler);
void Remove(EventCode code, const Handler& handler);
// The handlers as they stand, which have to be of that callback type.
std::vector<Handler> HandlersOf(EventCode code, const std::type_info& callback_type);

template <class Object, class Base, class... Args>
Handler Bind(Object* object, void (Base::*operation)(Args...)) {
    return {object, operation, CallBack<EventArgument<Args>...>(std::bind_front(operation, object))};
}

template <class Object, class Operation>
void AddListener(EventCode code, Object* object, Operation operation) {
    Add(code, Bind(object, operation));
}

// Throws when the code has no handlers at all.
template <class Object, class Operation>
void RemoveListener(EventCode code, Object* object, Operation operation) {
    Remove(code, Bind(object, operation));
}

// Calls the handlers in the order they were added. Changes made meanwhile count from the next broadcast.
template <class... Args>
void Broadcast(EventCode code, Args&&... args) {
    using Callback = CallBack<EventArgument<Args>...>;
    // Copied first: a handler may well erase the very element that an argument refers to.
    [code](const EventArgument<Args>... values) {
        for (const Handler& handler : HandlersOf(code, typeid(Callback))) {
            std::any_cast<const Callback&>(handler.callback)(values...);
        }
    }(std::forward<Args>(args)...);
}

}  // namespace EventCenter
}  // namespace spinwright
