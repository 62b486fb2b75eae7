/*
 * Binds the analytics interfaces to their implementations in the container, together with a
 * configuration object that the caller must already have. It makes no analytics calls itself.
 */
#include "Installers/SubInstallers/AnalyticInstaller.h"

#include "App/DataAccess/AnalyticConfigurationProvider.h"
#include "App/Services/Analytic/ByteBrewStrategy.h"
#include "Domain/UseCases/Analytics/InitAnalyticUseCase.h"
#include "InterfacesAdapters/Analytic/AnalyticService.h"

namespace Corvel::Root::Installers::SubInstallers {

void AnalyticInstaller::InstallBindings(platform::di::Container& c,
                                        App::Services::Analytic::AnalyticConfigurationObject& configuration) {
    c.BindInstance(configuration);
    // The strategy and the service are bound separately, so another analytics SDK can be put in
    // place by changing the target of this line, provided the new class implements
    // IAnalyticStrategy.
    c.Bind<InterfacesAdapters::Analytic::IAnalyticStrategy>().To<App::Services::Analytic::ByteBrewStrategy>();
    c.Bind<Domain::UseCases::Analytics::IAnalyticsService>()
        .To<InterfacesAdapters::Analytic::AnalyticService>();
    c.Bind<Domain::DataAccess::IAnalyticConfigurationDataAccess>()
        .To<App::DataAccess::AnalyticConfigurationProvider>();
    c.BindSelf<Domain::UseCases::Analytics::InitAnalyticUseCase>();
}

}  // namespace Corvel::Root::Installers::SubInstallers
