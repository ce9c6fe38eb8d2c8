// The catalogues are this library's resources; a library needs one source of its own.
namespace vexil {
extern const bool kCataloguesEmbedded = true;
}  // namespace vexil
