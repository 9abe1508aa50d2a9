#include "app/removal/data_removal.h"

#include "app/removal/helper_request.h"
#include "common/removal_context.h"
#include "platform/paths.h"

namespace vendrel::data_removal {

outcome::Removal carryOut(const plan::Plan& plan, const Options& options) {
    if (plan.checkedCount() == 0) {
        outcome::Removal nothing;
        nothing.bundleGone = true;
        nothing.success = true;
        for (const auto& item : plan.items)
            nothing.unchecked.push_back(item.path);
        return nothing;
    }
    const std::string home = plan.userHome.empty() ? platform::homeDirectory() : plan.userHome;
    RemovalContext context(Mode::User, home, home);
    executor::Options run;
    run.removesApplication = false;
    run.asRoot = options.asRoot;
    if (!options.formerIdentifier.empty() && options.sendToDaemon)
        run.helper = helper_request::helperFor({false, options.formerIdentifier},
                                               {nullptr, options.sendToDaemon});
    return executor::execute(plan, context, run);
}

}  // namespace vendrel::data_removal
