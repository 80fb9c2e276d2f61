/*
 * Keeps, for each event code, the handlers in the order they were added, in a table that belongs
 * to the current run. Add, Remove and HandlersOf compare callback types first and throw on a
 * mismatch, which lets a broadcast cast the stored callbacks without a further check.
 */
#include "framework/core/event_center.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/guard.h"
#include "engine/core/per_run.h"

namespace spinwright::EventCenter {
namespace {

// An entry is never empty.
using Table = std::map<EventCode, std::vector<Handler>>;

// The first handler speaks for the whole entry, since Add admits only the same type. front()
// relies on the entry not being empty.
const std::type_info& TypeOf(const Table::value_type& entry) {
    return entry.second.front().callback.type();
}

}  // namespace

void Add(EventCode code, Handler handler) {
    Table& table = PerRun<Table>();
    const auto entry = table.find(code);
    if (entry != table.end() && TypeOf(*entry) != handler.callback.type()) {
        throw std::logic_error(
            fmt::format("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}",
                        NameOf(code), TypeName(TypeOf(*entry)), TypeName(handler.callback.type())));
    }
    table[code].push_back(std::move(handler));
}

void Remove(EventCode code, const Handler& handler) {
    Table& table = PerRun<Table>();
    const auto entry = table.find(code);
    if (entry == table.end())
        throw std::logic_error(fmt::format("移除监听错误：没有事件码{0}", NameOf(code)));
    if (TypeOf(*entry) != handler.callback.type()) {
        throw std::logic_error(fmt::format(
            "移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
            NameOf(code), TypeName(TypeOf(*entry)), TypeName(handler.callback.type())));
    }
    auto& handlers = entry->second;
    // Searches from the back, so of equal handlers the latest goes first: removing A from A, B, A
    // leaves A, B. A handler that is not found is ignored.
    const auto last = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& held) {
        return held.object == handler.object && held.operation == handler.operation;
    });
    // base() points one past the element found, hence the step back.
    if (last != handlers.rend()) handlers.erase(std::prev(last.base()));
    // Dropping the empty entry keeps TypeOf valid and lets the code take another callback type
    // later.
    if (handlers.empty()) table.erase(entry);
}

std::vector<Handler> HandlersOf(EventCode code, const std::type_info& callback_type) {
    const Table& table = PerRun<Table>();
    const auto entry = table.find(code);
    if (entry == table.end()) return {};
    if (TypeOf(*entry) != callback_type) {
        throw std::logic_error(fmt::format("广播事件错误：事件{0}对应委托具有不同的类型", NameOf(code)));
    }
    // Returns a copy, so handlers may add or remove listeners while a broadcast walks it.
    return entry->second;
}

}  // namespace spinwright::EventCenter
