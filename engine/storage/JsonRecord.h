#pragma once
// Plain records to and from compact JSON text.
//
// A record declares its fields once, after the struct, in the struct's own
// namespace:
//
//     struct Reward { std::string name; int32_t coins = 0; };
//     SHADOWSHOT_RECORD(Reward, name, coins)
//
//     std::string text = engine::ToJson(reward);       // {"name":"gem","coins":5}
//     std::optional<Reward> back = engine::FromJson<Reward>(text);
//
// Writing: one JSON object per record, no whitespace, members named as the
// fields and in declaration order. Floats are written in the shortest form
// that reads back to the same float; NaN and infinities (which JSON lacks)
// are written as null and read back as NaN. Enums are written as integers.
// An empty std::optional is null. Text that is not valid UTF-8 is written
// with U+FFFD in place of the bad bytes.
//
// Reading: a member that the text lacks keeps the value of a
// default-constructed record; members the record does not declare are
// ignored. The result is nullopt when the text is not JSON, is not of the
// record's shape (an object for a record, an array for a vector), or a
// member has the wrong type or does not fit (an int32 of 2^31). null is read
// as an empty std::optional, as "" for a string and as NaN for a float; an
// integer member also reads a whole number written as 7.0 or 7e0.
//
// Supported members: bool, integers, enums, float, double, std::string,
// std::optional, std::vector, std::array (exact length), nested records and
// nlohmann::ordered_json (kept as is). Other types join by defining
// engine::json::Codec<T> for them, with
//     static void Write(engine::json::Json& out, const T& value);
//     static bool Read(const engine::json::Json& in, T& value);   // false: wrong shape
//
// ToJson prints the text straight from the values, without building a JSON
// tree, byte for byte what the library's printer makes of ToValue(value); a
// codec that can print itself declares
//     static void Print(engine::json::Printer& out, const T& value);   // appends the text
// and one that cannot is printed through its Write.
//
// A list of records is simply a std::vector: ToJson(levels) gives a JSON
// array and FromJson<std::vector<LevelData>>(text) reads one. To place records
// inside a larger document, use json::ToValue / json::FromValue.
#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json {

using Json = nlohmann::ordered_json;

// One declared member of a record.
template <class R, class Member>
struct Field {
    std::string_view name;
    Member R::*member;
};

// Conversion of one member type; define one for each type of your own.
template <class T>
struct Codec;

// Appends text to a string through a bare cursor: the string is grown ahead
// (doubling) and cut back to what was written when the printer is finished or
// destroyed. Until then the string holds unwritten bytes past the text.
class Printer {
public:
    explicit Printer(std::string& out) : out_(out), pos_(out.data() + out.size()), end_(pos_) {}
    ~Printer() { Finish(); }
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // At least `n` writable bytes at the returned cursor; Advance past what was written.
    char* Room(std::size_t n) {
        if (static_cast<std::size_t>(end_ - pos_) < n) Grow(n);
        return pos_;
    }
    void Advance(char* to) { pos_ = to; }
    void Put(char c) {
        Room(1);
        *pos_++ = c;
    }
    void Put(std::string_view text) {
        std::memcpy(Room(text.size()), text.data(), text.size());
        pos_ += text.size();
    }
    // Cuts the string to the text written so far; the printer may go on after it.
    void Finish() {
        out_.resize(static_cast<std::size_t>(pos_ - out_.data()));
        pos_ = end_ = out_.data() + out_.size();
    }

private:
    void Grow(std::size_t n);
    std::string& out_;
    char* pos_;
    char* end_;
};

namespace detail {

template <class R, class Class, class Member>
constexpr Field<R, Member> MakeField(std::string_view name, Member Class::*member) {
    return {name, member};
}

template <class R, class... Fields>
constexpr std::tuple<Fields...> MakeFields(std::nullptr_t, Fields... fields) {
    return std::tuple<Fields...>{fields...};
}

// Defined in JsonRecord.cpp so that the parser and printer are compiled once.
// Parse returns a discarded value (and sets `error` when given) on bad text.
Json Parse(std::string_view text, std::string* error);
std::string Dump(const Json& value);
// The double whose shortest text is the shortest text of `value`; null for
// NaN and infinities.
Json FloatValue(float value);
// The double FloatValue holds for a finite float.
double ShortestDouble(float value);
// Append the compact text of a number or string, as Dump would print it.
void PrintDouble(Printer& out, double value);
void PrintFloat(Printer& out, float value);
void PrintString(Printer& out, std::string_view value);
// Appends `"name":`, after a comma unless it is the first member. Member
// names are C++ identifiers, so they need no escapes.
inline void PrintKey(Printer& out, std::string_view name, bool first) {
    char* p = out.Room(name.size() + 4);
    if (!first) *p++ = ',';
    *p++ = '"';
    std::memcpy(p, name.data(), name.size());
    p += name.size();
    *p++ = '"';
    *p++ = ':';
    out.Advance(p);
}
// Narrows a parsed number to float; false when it lies beyond the float range.
bool NarrowToFloat(double value, float& out);
// Extends a failure path: "stages" + "[2]" -> "stages[2]", "stages[2]" + "kind" -> "stages[2].kind".
std::string JoinPath(std::string_view outer, const std::string& inner);

template <class T>
concept HasPathRead = requires(const Json& in, T& value, std::string& where) {
    { Codec<T>::Read(in, value, where) } -> std::same_as<bool>;
};

// Reads `in` into `value`. On failure `where` names the offending member
// below this value ("" when the value itself is wrong).
template <class T>
bool Read(const Json& in, T& value, std::string& where) {
    if constexpr (HasPathRead<T>) {
        return Codec<T>::Read(in, value, where);
    } else {
        return Codec<T>::Read(in, value);
    }
}

template <class T>
void Write(Json& out, const T& value) {
    Codec<T>::Write(out, value);
}

template <class T>
concept HasPrint = requires(Printer& out, const T& value) { Codec<T>::Print(out, value); };

// Appends the compact text of `value`, the same bytes as Dump of its Write.
template <class T>
void Print(Printer& out, const T& value) {
    if constexpr (HasPrint<T>) {
        Codec<T>::Print(out, value);
    } else {
        Json tree;
        Codec<T>::Write(tree, value);
        out.Put(Dump(tree));
    }
}

template <class Range>
void PrintArray(Printer& out, const Range& values) {
    out.Put('[');
    bool first = true;
    for (const auto& v : values) {
        if (!first) out.Put(',');
        first = false;
        Print(out, v);
    }
    out.Put(']');
}

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <Integer T>
bool Fits(std::int64_t v) {
    if constexpr (std::is_signed_v<T>) {
        return v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
               v <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
    } else {
        return v >= 0 && static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    }
}

template <Integer T>
bool Fits(std::uint64_t v) {
    return v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
}

template <class T>
concept Enum = std::is_enum_v<T>;

template <class T>
concept FloatingPoint = std::is_same_v<T, float> || std::is_same_v<T, double>;

}  // namespace detail

// A type declared with SHADOWSHOT_RECORD.
template <class T>
concept Record = requires { ShadowshotRecordFields(static_cast<const T*>(nullptr)); };

// The field table of a record, in declaration order.
template <Record T>
constexpr auto FieldsOf() {
    return ShadowshotRecordFields(static_cast<const T*>(nullptr));
}

template <>
struct Codec<bool> {
    static void Write(Json& out, bool value) { out = value; }
    static void Print(Printer& out, bool value) { out.Put(value ? std::string_view("true") : std::string_view("false")); }
    static bool Read(const Json& in, bool& value) {
        if (!in.is_boolean()) return false;
        value = in.get<bool>();
        return true;
    }
};

template <detail::Integer T>
struct Codec<T> {
    static void Write(Json& out, T value) { out = value; }
    static void Print(Printer& out, T value) {
        char* p = out.Room(24);
        out.Advance(std::to_chars(p, p + 24, value).ptr);
    }
    static bool Read(const Json& in, T& value) {
        if (in.is_number_unsigned()) {
            auto v = in.get<std::uint64_t>();
            if (!detail::Fits<T>(v)) return false;
            value = static_cast<T>(v);
            return true;
        }
        if (in.is_number_integer()) {
            auto v = in.get<std::int64_t>();
            if (!detail::Fits<T>(v)) return false;
            value = static_cast<T>(v);
            return true;
        }
        if (in.is_number_float()) {
            // A whole number written with a fraction part (7.0, 2e3) is that number.
            double v = in.get<double>();
            constexpr double kLow = static_cast<double>(std::numeric_limits<T>::min());
            // max() + 1 is a power of two, so exact as a double.
            constexpr double kAbove = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
            if (!(v >= kLow && v < kAbove) || std::trunc(v) != v) return false;
            value = static_cast<T>(v);
            return true;
        }
        return false;
    }
};

template <detail::Enum T>
struct Codec<T> {
    using Underlying = std::underlying_type_t<T>;
    static void Write(Json& out, T value) { Codec<Underlying>::Write(out, static_cast<Underlying>(value)); }
    static void Print(Printer& out, T value) { Codec<Underlying>::Print(out, static_cast<Underlying>(value)); }
    static bool Read(const Json& in, T& value) {
        Underlying raw{};
        if (!Codec<Underlying>::Read(in, raw)) return false;
        value = static_cast<T>(raw);
        return true;
    }
};

template <detail::FloatingPoint T>
struct Codec<T> {
    static void Write(Json& out, T value) {
        if constexpr (std::is_same_v<T, float>) {
            out = detail::FloatValue(value);
        } else if (std::isfinite(value)) {
            out = value;
        } else {
            out = nullptr;
        }
    }
    static void Print(Printer& out, T value) {
        if constexpr (std::is_same_v<T, float>) {
            detail::PrintFloat(out, value);
        } else {
            detail::PrintDouble(out, value);
        }
    }
    static bool Read(const Json& in, T& value) {
        if (in.is_null()) {
            value = std::numeric_limits<T>::quiet_NaN();
            return true;
        }
        if (!in.is_number()) return false;
        double v = in.get<double>();
        if constexpr (std::is_same_v<T, float>) {
            return detail::NarrowToFloat(v, value);
        } else {
            value = v;
            return true;
        }
    }
};

template <>
struct Codec<std::string> {
    static void Write(Json& out, const std::string& value) { out = value; }
    static void Print(Printer& out, const std::string& value) { detail::PrintString(out, value); }
    static bool Read(const Json& in, std::string& value) {
        if (in.is_null()) {
            value.clear();
            return true;
        }
        if (!in.is_string()) return false;
        value = in.get_ref<const std::string&>();
        return true;
    }
};

template <>
struct Codec<Json> {
    static void Write(Json& out, const Json& value) { out = value; }
    static bool Read(const Json& in, Json& value) {
        value = in;
        return true;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Write(Json& out, const std::optional<T>& value) {
        if (value) {
            detail::Write(out, *value);
        } else {
            out = nullptr;
        }
    }
    static void Print(Printer& out, const std::optional<T>& value) {
        if (value) {
            detail::Print(out, *value);
        } else {
            out.Put("null");
        }
    }
    static bool Read(const Json& in, std::optional<T>& value, std::string& where) {
        if (in.is_null()) {
            value.reset();
            return true;
        }
        T inner = value ? *value : T{};
        if (!detail::Read(in, inner, where)) return false;
        value = std::move(inner);
        return true;
    }
};

template <class T, class Allocator>
struct Codec<std::vector<T, Allocator>> {
    static void Write(Json& out, const std::vector<T, Allocator>& values) {
        out = Json::array();
        for (const T& v : values) {
            Json element;
            detail::Write(element, v);
            out.push_back(std::move(element));
        }
    }
    static void Print(Printer& out, const std::vector<T, Allocator>& values) { detail::PrintArray(out, values); }
    static bool Read(const Json& in, std::vector<T, Allocator>& values, std::string& where) {
        if (!in.is_array()) return false;
        std::vector<T, Allocator> read;
        read.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            T element{};
            std::string inner;
            if (!detail::Read(in[i], element, inner)) {
                where = detail::JoinPath("[" + std::to_string(i) + "]", inner);
                return false;
            }
            read.push_back(std::move(element));
        }
        values = std::move(read);
        return true;
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Write(Json& out, const std::array<T, N>& values) {
        out = Json::array();
        for (const T& v : values) {
            Json element;
            detail::Write(element, v);
            out.push_back(std::move(element));
        }
    }
    static void Print(Printer& out, const std::array<T, N>& values) { detail::PrintArray(out, values); }
    static bool Read(const Json& in, std::array<T, N>& values, std::string& where) {
        if (!in.is_array() || in.size() != N) return false;
        std::array<T, N> read = values;
        for (std::size_t i = 0; i < N; ++i) {
            std::string inner;
            if (!detail::Read(in[i], read[i], inner)) {
                where = detail::JoinPath("[" + std::to_string(i) + "]", inner);
                return false;
            }
        }
        values = std::move(read);
        return true;
    }
};

template <Record T>
struct Codec<T> {
    static void Write(Json& out, const T& record) {
        out = Json::object();
        std::apply(
            [&](const auto&... field) {
                (detail::Write(out[std::string(field.name)], record.*(field.member)), ...);
            },
            FieldsOf<T>());
    }
    static void Print(Printer& out, const T& record) {
        out.Put('{');
        constexpr auto fields = FieldsOf<T>();
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((detail::PrintKey(out, std::get<I>(fields).name, I == 0),
              detail::Print(out, record.*(std::get<I>(fields).member))),
             ...);
        }(std::make_index_sequence<std::tuple_size_v<decltype(fields)>>{});
        out.Put('}');
    }
    // Members absent from `in` keep the values `record` already has.
    static bool Read(const Json& in, T& record, std::string& where) {
        if (!in.is_object()) return false;
        return std::apply(
            [&](const auto&... field) {
                auto readOne = [&](const auto& f) {
                    auto it = in.find(std::string(f.name));
                    if (it == in.end()) return true;
                    std::string inner;
                    if (detail::Read(*it, record.*(f.member), inner)) return true;
                    where = detail::JoinPath(f.name, inner);
                    return false;
                };
                return (readOne(field) && ...);
            },
            FieldsOf<T>());
    }
};

// `value` as a JSON value, for building larger documents.
template <class T>
Json ToValue(const T& value) {
    Json out;
    detail::Write(out, value);
    return out;
}

// Reads `in` into `value`; members absent from `in` keep the values `value`
// already has. On false `value` may be partly changed and `error` (when
// given) says which member is wrong.
template <class T>
bool FromValue(const Json& in, T& value, std::string* error = nullptr) {
    std::string where;
    if (detail::Read(in, value, where)) return true;
    if (error) {
        *error = where.empty() ? std::string("the value has the wrong type or shape")
                               : "member '" + where + "' has the wrong type or does not fit";
    }
    return false;
}

}  // namespace engine::json

namespace engine {

// One compact JSON text for `value` (a record, a vector of records, ...).
template <class T>
std::string ToJson(const T& value) {
    std::string out;
    {
        json::Printer printer(out);
        json::detail::Print(printer, value);
    }
    return out;
}

// Appends the text ToJson gives to `out`, for writing many values into one
// buffer.
template <class T>
void AppendJson(std::string& out, const T& value) {
    json::Printer printer(out);
    json::detail::Print(printer, value);
}

// The value read from `text`, starting from a default-constructed T; nullopt
// when the text is not JSON or not of T's shape. `error`, when given,
// receives the reason on failure.
template <class T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
    json::Json parsed = json::detail::Parse(text, error);
    if (parsed.is_discarded()) return std::nullopt;
    T value{};
    if (!json::FromValue(parsed, value, error)) return std::nullopt;
    return value;
}

}  // namespace engine

// Declares the fields of a record, in order. Place it right after the struct,
// in the same namespace. Up to 250 fields.
#define SHADOWSHOT_RECORD(Type, ...)                                                     \
    [[maybe_unused]] constexpr auto ShadowshotRecordFields(const Type*) {                \
        return ::engine::json::detail::MakeFields<Type>(                                 \
            nullptr SHADOWSHOT_DETAIL_FOR_EACH(SHADOWSHOT_DETAIL_FIELD, Type, __VA_ARGS__)); \
    }

#define SHADOWSHOT_DETAIL_FIELD(Type, name) , ::engine::json::detail::MakeField<Type>(#name, &Type::name)

// Applies macro(Type, x) to every x; each rescan of the EXPAND chain allows
// one more step of the recursion.
#define SHADOWSHOT_DETAIL_PARENS ()
#define SHADOWSHOT_DETAIL_EXPAND(...) SHADOWSHOT_DETAIL_EXPAND3(SHADOWSHOT_DETAIL_EXPAND3(SHADOWSHOT_DETAIL_EXPAND3(SHADOWSHOT_DETAIL_EXPAND3(__VA_ARGS__))))
#define SHADOWSHOT_DETAIL_EXPAND3(...) SHADOWSHOT_DETAIL_EXPAND2(SHADOWSHOT_DETAIL_EXPAND2(SHADOWSHOT_DETAIL_EXPAND2(SHADOWSHOT_DETAIL_EXPAND2(__VA_ARGS__))))
#define SHADOWSHOT_DETAIL_EXPAND2(...) SHADOWSHOT_DETAIL_EXPAND1(SHADOWSHOT_DETAIL_EXPAND1(SHADOWSHOT_DETAIL_EXPAND1(SHADOWSHOT_DETAIL_EXPAND1(__VA_ARGS__))))
#define SHADOWSHOT_DETAIL_EXPAND1(...) __VA_ARGS__
#define SHADOWSHOT_DETAIL_FOR_EACH(macro, Type, ...) \
    __VA_OPT__(SHADOWSHOT_DETAIL_EXPAND(SHADOWSHOT_DETAIL_FOR_EACH_STEP(macro, Type, __VA_ARGS__)))
#define SHADOWSHOT_DETAIL_FOR_EACH_STEP(macro, Type, first, ...) \
    macro(Type, first) __VA_OPT__(SHADOWSHOT_DETAIL_FOR_EACH_AGAIN SHADOWSHOT_DETAIL_PARENS(macro, Type, __VA_ARGS__))
#define SHADOWSHOT_DETAIL_FOR_EACH_AGAIN() SHADOWSHOT_DETAIL_FOR_EACH_STEP
