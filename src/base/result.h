#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// What is wrong with a piece of outside input: the file (or the name the
// input came under), the 1-based line (0 when the whole file is meant) and
// what is wrong with it.
struct ReadError {
    QString File;
    int Line = 0;
    QString Message;

    // "File, line 3: message", or "File: message" without a line.
    QString ToString() const;
};

// Marks an error where a reader returns an Expected.
struct Unexpected {
    ReadError Error;
};

inline Unexpected Fail(QString file, int line, QString message)
{
    return {ReadError{std::move(file), line, std::move(message)}};
}

// The one result type of every reader: the value read, or the error. Works
// like std::expected, which the compilers this builds with do not all have.
template <typename T>
class [[nodiscard]] Expected {
public:
    Expected(T value) : v_(std::in_place_index<0>, std::move(value)) {}
    Expected(Unexpected e) : v_(std::in_place_index<1>, std::move(e.Error)) {}

    bool has_value() const { return v_.index() == 0; }
    explicit operator bool() const { return has_value(); }

    T& value() & { return std::get<0>(v_); }
    const T& value() const& { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const ReadError& error() const { return std::get<1>(v_); }

private:
    std::variant<T, ReadError> v_;
};

template <>
class [[nodiscard]] Expected<void> {
public:
    Expected() = default;
    Expected(Unexpected e) : error_(std::move(e.Error)) {}

    bool has_value() const { return !error_.has_value(); }
    explicit operator bool() const { return has_value(); }
    const ReadError& error() const { return *error_; }

private:
    std::optional<ReadError> error_;
};
