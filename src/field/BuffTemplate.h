#pragma once
// The object template "GameBuffItem": a buff tile's trigger and the parts of every tile type.
namespace BuffTemplate {

// Registers the template (again, replacing an earlier builder).
void Register();

}  // namespace BuffTemplate
