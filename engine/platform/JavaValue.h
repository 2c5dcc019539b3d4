#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class JavaObject;

// Java's null as an argument.
struct JavaNull {};

// One argument of a call into Java, as the game has it; the call turns it into the Java value
// its signature asks for (text into a java.lang.String, a list of texts into a String[]).
class JavaValue {
public:
    using Texts = std::vector<std::string>;
    // The object is kept by pointer: the arguments live only for the call expression.
    using Value = std::variant<JavaNull, bool, std::int32_t, std::int64_t, float, double, std::string,
                               const JavaObject*, Texts>;

    JavaValue(JavaNull) {}
    JavaValue(bool v) : value_(v) {}
    JavaValue(std::int32_t v) : value_(v) {}
    JavaValue(std::int64_t v) : value_(v) {}
    JavaValue(float v) : value_(v) {}
    JavaValue(double v) : value_(v) {}
    // A null pointer passes as Java's null.
    JavaValue(const char* v) {
        if (v) value_ = std::string(v);
    }
    JavaValue(std::string_view v) : value_(std::string(v)) {}
    JavaValue(const std::string& v) : value_(v) {}
    JavaValue(const JavaObject& v) : value_(&v) {}
    JavaValue(Texts v) : value_(std::move(v)) {}

    const Value& Get() const { return value_; }

private:
    Value value_;
};

} // namespace engine
