/*
 * Sets the order of registration: layers and materials come first, because the object templates
 * refer to them by number and by name, and the full set is the level set plus the shots.
 */
#include "content/templates/ContentTemplates.h"

#include "content/templates/DoorTemplates.h"
#include "content/templates/EnemyKinds.h"
#include "content/templates/GameLayers.h"
#include "content/templates/Materials.h"
#include "content/templates/PropTemplates.h"
#include "content/templates/ShellTemplates.h"
#include "content/templates/ShotTemplates.h"

namespace content {

void RegisterLevelTemplates() {
    RegisterLayers();
    RegisterMaterials();
    RegisterShellTemplates();
    RegisterDoorTemplates();
    RegisterPropTemplates();
    RegisterEnemyTemplates();
}

void RegisterTemplates() {
    RegisterLevelTemplates();
    RegisterShotTemplates();
}

}  // namespace content
