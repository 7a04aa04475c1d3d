#pragma once

namespace QOVA::Model {

// A person's gender; also the gender of gendered word forms.
enum class Gender : int { Male = 0, Female = 1, NonBinary = 2 };

} // namespace QOVA::Model
