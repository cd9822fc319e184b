// The entry of the operator console.
import { showPage } from './public_page.js';

showPage(document.getElementById('root'), 'operator', 'Pelora Betreiberkonsole');
