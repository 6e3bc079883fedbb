#pragma once

#include <string>
#include <string_view>

namespace framework {

class DataProxy;

/// What a dispatcher hands to its listeners. Events that carry more derive from it.
class ProxyEvent {
public:
    static constexpr char ERROR[] = "error";
    static constexpr char DATA_UPDATE[] = "data_update";

    explicit ProxyEvent(std::string_view name, DataProxy* proxy = nullptr) : type(name), proxy_(proxy) {}
    ProxyEvent(const ProxyEvent&) = default;
    virtual ~ProxyEvent() = default;

    /// The dispatcher that sent the event and holds its payload; may be null.
    DataProxy* proxy() const { return proxy_; }

    const std::string type;

private:
    DataProxy* proxy_;
};

}  // namespace framework
