/*
 * Passes load progress to the engine log and then to the view model.
 */
#include "InterfacesAdapters/Loading/LoadingPresenter.h"

#include <string>

#include "platform/engine/EngineLog.h"
#include "platform/format/NumberFormat.h"

namespace Corvel::InterfacesAdapters::Loading {

void LoadingPresenter::ReportProgress(float progress) {
    // Logged on each report, even a repeated value that the property would not notify about.
    _engineLog.Log("Progress: " + platform::format::ToString(progress));
    _viewModel.Progress->SetValue(progress);
}

}  // namespace Corvel::InterfacesAdapters::Loading
