/*
 * Awaits the icon load before creating the mapper; if loading throws, no mapper is created.
 */
#include "App/DataAccess/IconRepository.h"

#include <utility>

namespace Corvel::App::DataAccess {

platform::async::Task<> IconRepository::PreLoadData() {
    platform::async::Task<> load = _iconLibrary.LoadAssetsAsync(_assets);
    co_await std::move(load);
    _debugService.Log("creating mapper");
    _iconLibrary.CreateMapper();
}

}  // namespace Corvel::App::DataAccess
