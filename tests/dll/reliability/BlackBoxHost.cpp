/*
 * Gives the fixture's shared log and manager handles their single definition, both initially
 * empty.
 */
#include "dll/reliability/BlackBoxHost.h"

namespace vexlo::blackbox {

std::shared_ptr<VexloLogManager::CLogManager> BlackBoxHost::s_log;
std::shared_ptr<VexloMediaPlayerManager::CMediaPlayerManager> BlackBoxHost::s_manager;

} // namespace vexlo::blackbox
