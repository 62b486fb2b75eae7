/*
 * Builds the one-line text form of a view model from its run-time type name and its two
 * observables.
 */
#include "InterfacesAdapters/GenericContainers/ViewModel.h"

#include "SystemUtilities/TypeName.h"

namespace Corvel::InterfacesAdapters::GenericContainers {

std::string ViewModel::ToString() const {
    // A null pointer prints as null instead of being followed.
    const char* visible = Visible ? (Visible->Value() ? "True" : "False") : "null";
    return SystemUtilities::BareTypeName(typeid(*this)) + " { Visible = " + visible +
           ", Destroy = " + (Destroy ? "ReactiveCommand" : "null") + " }";
}

}  // namespace Corvel::InterfacesAdapters::GenericContainers
