#pragma once

/** The names by which files, saved states and the update service know this product. */
namespace product
{
inline constexpr const char* name = "Pellucidor";
inline constexpr const char* company = "Verdantine Audio";
inline constexpr const char* pluginCode = "pl7x";
inline constexpr const char* version = PELLUCIDOR_VERSION;
inline constexpr const char* presetExtension = ".vtn";
} // namespace product
