// Keeps the support library non-empty before any shared test helper exists.
namespace glimmora_test_support {
int linked() { return 1; }
}  // namespace glimmora_test_support
