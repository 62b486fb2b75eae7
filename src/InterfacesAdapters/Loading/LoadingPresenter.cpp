#include "InterfacesAdapters/Loading/LoadingPresenter.h"

#include <charconv>
#include <string>

#include "platform/engine/EngineLog.h"

namespace Corvel::InterfacesAdapters::Loading {

void LoadingPresenter::ReportProgress(float progress) {
    // The shortest text that reads back as the same float: "0.5", "1".
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, progress).ptr;
    _engineLog.Log("Progress: " + std::string(text, end));
    _viewModel.Progress->SetValue(progress);
}

}  // namespace Corvel::InterfacesAdapters::Loading
