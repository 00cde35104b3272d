#pragma once

#include <exception>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// The root of our errors. It remembers where it was raised.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::source_location origin = std::source_location::current())
        : runtime_error(message), origin(origin) {}

    Error(const std::string& message, std::exception_ptr cause,
          std::source_location origin = std::source_location::current())
        : runtime_error(message), origin(origin), cause(std::move(cause)) {}

    const std::source_location& Origin() const { return origin; }

    /// The error that led to this one, if there was one.
    const std::exception_ptr& Cause() const { return cause; }

private:
    std::source_location origin;
    std::exception_ptr cause;
};

/// A caller passed a value that the operation cannot take.
class ArgumentError : public Error {
public:
    explicit ArgumentError(const std::string& message, std::string parameter = {},
                           std::source_location origin = std::source_location::current())
        : Error(message, origin), parameter(std::move(parameter)) {}

    ArgumentError(const std::string& message, std::string parameter, std::exception_ptr cause,
                  std::source_location origin = std::source_location::current())
        : Error(message, std::move(cause), origin), parameter(std::move(parameter)) {}

    /// The name of the offending parameter, or nothing when no single one is to blame.
    const std::string& Parameter() const { return parameter; }

private:
    std::string parameter;
};

class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(std::string parameter, std::source_location origin = std::source_location::current())
        : ArgumentError("Value cannot be null.", std::move(parameter), origin) {}
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

/// The object is in no state to do what was asked.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

class NotSupportedError : public Error {
public:
    using Error::Error;
};

/// A text is not in the form that its reader expects.
class FormatError : public Error {
public:
    using Error::Error;
};

class OverflowError : public Error {
public:
    using Error::Error;
};

class KeyNotFoundError : public Error {
public:
    using Error::Error;
};

/// An asset is missing or malformed. The message names the file and, where there is one, the place in it.
class AssetError : public Error {
public:
    AssetError(std::string_view file, std::string_view place, std::string_view problem,
               std::source_location origin = std::source_location::current());
};

/// The error's type and message, on one line.
std::string Summarize(const std::exception& error);

/// Where the error was raised, or nothing for an error that is not ours.
std::string DescribeOrigin(const std::exception& error);

/// The error's full text: type, message and origin.
std::string Describe(const std::exception& error);

} // namespace Engine
