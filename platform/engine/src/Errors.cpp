/*
 * Composes the message of a content error from the place where it arose, and keeps the parts for
 * callers that need them singly.
 */
#include "platform/engine/Errors.h"

namespace platform::engine {

namespace {
// Empty parts are left out: file "a.json", object "Door", field "speed" and problem "is missing"
// give "a.json: object 'Door' field 'speed': is missing".
std::string Compose(const std::string& file, const std::string& object, const std::string& component,
                    const std::string& field, const std::string& problem) {
    std::string text = file.empty() ? std::string("<content>") : file;
    text += ":";
    if (!object.empty()) text += " object '" + object + "'";
    if (!component.empty()) text += " component '" + component + "'";
    if (!field.empty()) text += " field '" + field + "'";
    text += object.empty() && component.empty() && field.empty() ? " " : ": ";
    text += problem;
    return text;
}
}  // namespace

// The base class is initialised first, so Compose reads the strings before they are moved into the
// members.
ContentError::ContentError(std::string file, std::string objectPath, std::string component, std::string field,
                           std::string problem)
    : std::runtime_error(Compose(file, objectPath, component, field, problem)),
      _file(std::move(file)),
      _objectPath(std::move(objectPath)),
      _component(std::move(component)),
      _field(std::move(field)),
      _problem(std::move(problem)) {}

}  // namespace platform::engine
