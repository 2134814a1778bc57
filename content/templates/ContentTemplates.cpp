#include "content/templates/ContentTemplates.h"

#include "content/templates/Materials.h"

namespace content {

void RegisterTemplates() { RegisterMaterials(); }

}  // namespace content
