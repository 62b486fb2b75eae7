#pragma once

// ITitleDataAccess over the title-data gateway (TitleData 511): every call reads its record from
// the gateway (which caches the parsed record) and answers the record's member. A key the title
// data lacks gives the empty record: 0, and empty lists. Enemy ids are matched exactly
// (case-sensitive); an id the balance table lacks answers 0. Main thread only.

#include "App/Services/Server/Gateway/IGateway.h"
#include "Domain/DataAccess/ITitleDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::App::DataAccess {

class TitleRepository final : public Domain::DataAccess::ITitleDataAccess {
public:
    TitleRepository(Services::Server::Gateway::IGateway& titleDataGateway,
                    Domain::Services::Debug::IDebugService& debugService)
        : _titleDataGateway(titleDataGateway), _debugService(debugService) {}

    int GetVersion() override;
    int GetMinBVC() override;
    std::vector<std::string> GetInitialWeapons() override;
    std::vector<std::string> GetLevelOrder() override;
    std::vector<int> GetWindow() override;
    int GetDamage(std::string_view id) override;
    int GetHealth(std::string_view id) override;

private:
    Services::Server::Gateway::IGateway& _titleDataGateway;
    Domain::Services::Debug::IDebugService& _debugService;
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::TitleRepository> {
    using Args = platform::di::Args<platform::di::Id<Corvel::App::Services::Server::Gateway::IGateway,
                                                     Corvel::Shared::InjectionReferences::TitleData>,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
