#pragma once

#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace quendle {

// The small typed services features offer each other (agent activity, alert
// history, Step away, ...), found by their interface. A lookup may find
// nothing: the feature that offers it is not built in, or not running, and the
// caller copes. The directory owns none of them. Main thread only.
class ServiceDirectory {
public:
    template <typename T> void publish(T *service)
    {
        if (service)
            m_services[std::type_index(typeid(T))] = static_cast<void *>(service);
        else
            m_services.erase(std::type_index(typeid(T)));
    }

    // Takes a service back; a later publisher's service of the same interface stays.
    template <typename T> void withdraw(T *service)
    {
        const auto found = m_services.find(std::type_index(typeid(T)));
        if (found != m_services.end() && found->second == static_cast<void *>(service))
            m_services.erase(found);
    }

    template <typename T> T *find() const
    {
        const auto found = m_services.find(std::type_index(typeid(T)));
        return found == m_services.end() ? nullptr : static_cast<T *>(found->second);
    }

private:
    std::unordered_map<std::type_index, void *> m_services;
};

} // namespace quendle
