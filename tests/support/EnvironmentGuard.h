#pragma once

#include <optional>
#include <string>

// Sets (or, given no value, unsets) an environment variable for its lifetime and then puts
// back what was there before.
class EnvironmentGuard {
public:
    EnvironmentGuard(const char* name, const char* value);
    EnvironmentGuard(const char* name, const std::optional<std::string>& value);
    ~EnvironmentGuard();

    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    static void set(const char* name, const std::optional<std::string>& value);

    std::string name_;
    std::optional<std::string> previous_;
};
