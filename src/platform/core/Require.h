// Require.h: the check for a collaborator a component cannot work without, on in every build.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace sinkhole {

// A piece of the game was put together without something it needs: a wiring fault, never bad data.
// what() reads "<who> needs <what>".
class MissingCollaborator : public std::logic_error {
public:
    MissingCollaborator(std::string_view who, std::string_view what)
        : std::logic_error(std::string(who) + " needs " + std::string(what)) {}
};

// `collaborator` itself, or a MissingCollaborator naming who needs what.
template <class T>
T& Require(T* collaborator, std::string_view who, std::string_view what) {
    if (collaborator == nullptr) throw MissingCollaborator(who, what);
    return *collaborator;
}

}  // namespace sinkhole
