#include "content/templates/ContentTemplates.h"

#include "content/templates/EnemyKinds.h"
#include "content/templates/Materials.h"
#include "content/templates/PropTemplates.h"
#include "content/templates/ShellTemplates.h"

namespace content {

void RegisterTemplates() {
    RegisterMaterials();
    RegisterShellTemplates();
    RegisterPropTemplates();
    RegisterEnemyTemplates();
}

}  // namespace content
